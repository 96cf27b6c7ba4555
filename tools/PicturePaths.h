#pragma once

#include <string>
#include <vector>

// Every picture path the system's resource tables name, relative to the asset root. The source is
// written at build time from Classes/resources/TextureConstants.h (tools/picture_paths.py).
std::vector<std::string> picturePaths();

// Every sound the system names, relative to the asset root.
std::vector<std::string> soundPaths();
