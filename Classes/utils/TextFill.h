#pragma once

#include <string>
#include <vector>

// Puts values into the UI texts' "%s" slots. A value goes in as it is, never read as a format, so a
// name holding "%s" or "%d" stays as typed.
class TextFill {
public:
    // The first slot takes the value; a text without one gets it appended.
    static std::string fill(const std::string& format, const std::string& value);
    // The first slot takes the value; a text without one stays as it is.
    static std::string replaceFirst(const std::string& text, const std::string& value);
    // The slots take the values in order, each found after the value before it; values beyond the
    // slots are dropped, slots beyond the values stay.
    static std::string fillAll(const std::string& format, const std::vector<std::string>& values);
};
