#pragma once

#include <string>
#include <vector>

// Writes a placeholder picture for each path below the folder, sized by placeholderSize: cards,
// buttons, chips and numbers drawn to be read, any other picture a box named after its file; a
// short tone for a path under "sound/". Real art is left alone. Returns the number of pictures it could not write.
int writePlaceholders(const std::string& folder, const std::vector<std::string>& paths);

// A character map's picture holds this many cells of its glyph size.
constexpr int kCharMapCells = 16;

// What each cell of a character map shows, from the map's first character ("0") on: the digits, then
// the marks its labels reach with ":" and the characters after it; empty strings for unused cells, and
// no cells at all for a picture that is no character map.
std::vector<std::string> charMapCells(const std::string& path);
