// Build step: a placeholder picture for every picture path the resource tables name, and a short tone
// for every sound.

#include <SDL_ttf.h>

#include <cstdio>

#include "PicturePaths.h"
#include "PlaceholderWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> paths = picturePaths();
    const std::vector<std::string> sounds = soundPaths();
    paths.insert(paths.end(), sounds.begin(), sounds.end());
    const int failures = writePlaceholders(argv[1], paths);
    TTF_Quit();
    return failures == 0 ? 0 : 1;
}
