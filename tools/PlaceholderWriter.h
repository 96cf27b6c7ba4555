#pragma once

#include <string>
#include <vector>

// Writes a placeholder picture (a flat coloured box with the file's stem on it, sized by
// placeholderSize) for each path below the folder, leaving real art alone. Returns the number of
// pictures it could not write.
int writePlaceholders(const std::string& folder, const std::vector<std::string>& paths);
