#pragma once

#include <string>
#include <vector>

// Writes a placeholder picture for each path below the folder, sized by placeholderSize: cards,
// buttons, chips and numbers drawn to be read, any other picture a box named after its file; a
// short tone for a path under "sound/". Real art is left alone. Returns the number of pictures it could not write.
int writePlaceholders(const std::string& folder, const std::vector<std::string>& paths);
