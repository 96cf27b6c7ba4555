#pragma once

#include <string>

struct PlaceholderSize {
    int width;
    int height;
};

// The size a placeholder picture gets: from the table where a layout needs the real size,
// otherwise a default large enough for every nine-slice cap inset the views use.
PlaceholderSize placeholderSize(const std::string& path);
