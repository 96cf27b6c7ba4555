// Build step: a placeholder picture for every picture path the resource tables name.

#include <SDL_ttf.h>

#include <cstdio>

#include "PicturePaths.h"
#include "PlaceholderWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    const int failures = writePlaceholders(argv[1], picturePaths());
    TTF_Quit();
    return failures == 0 ? 0 : 1;
}
