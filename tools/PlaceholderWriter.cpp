// A placeholder picture is a flat coloured box with the file's stem on it. Pictures that were not written by this tool (real art,
// also art copied over a placeholder) are left alone: ".placeholders" in the folder lists the size
// and path of each file the tool wrote.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>

#include "PlaceholderSizes.h"
#include "PlaceholderWriter.h"

namespace {

const char* const kManifest = ".placeholders";
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

long long fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (long long)info.st_size : -1;
}

bool makeDirectories(const std::string& dir) {
    for (size_t at = 1; at <= dir.size(); ++at) {
        if (at == dir.size() || dir[at] == '/') {
            const std::string part = dir.substr(0, at);
            if (!exists(part) && mkdir(part.c_str(), 0755) != 0) {
                return false;
            }
        }
    }
    return true;
}

std::string stemOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

SDL_Color colourFor(const std::string& path) {
    const size_t h = std::hash<std::string>{}(path);
    return {Uint8(64 + h % 160), Uint8(64 + (h >> 8) % 160), Uint8(64 + (h >> 16) % 160), 255};
}

void drawStem(SDL_Surface* box, const std::string& stem) {
    for (int size = std::min(18, box->h / 2); size >= 5; --size) {
        TTF_Font* font = TTF_OpenFont(kFont, size);
        if (!font) {
            return;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(font, stem.c_str(), &w, &h);
        if (w <= box->w - 4 || size == 5) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(font, stem.c_str(), SDL_Color{255, 255, 255, 255});
            if (text) {
                SDL_Rect at{(box->w - text->w) / 2, (box->h - text->h) / 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, box, &at);
                SDL_FreeSurface(text);
            }
            TTF_CloseFont(font);
            return;
        }
        TTF_CloseFont(font);
    }
}

bool writePlaceholder(const std::string& file, const std::string& path) {
    const PlaceholderSize size = placeholderSize(path);
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!box) {
        return false;
    }
    const SDL_Color c = colourFor(path);
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, c.r / 2, c.g / 2, c.b / 2, 255));
    const int border = size.width > 8 && size.height > 8 ? 2 : 0;
    SDL_Rect inner{border, border, size.width - 2 * border, size.height - 2 * border};
    // A stencil ("_clip") lets through where it is clear: its inside is left transparent.
    const bool stencil = endsWith(stemOf(path), "_clip");
    SDL_FillRect(box, &inner, stencil ? SDL_MapRGBA(box->format, 0, 0, 0, 0) : SDL_MapRGBA(box->format, c.r, c.g, c.b, 255));
    if (!stencil) {
        drawStem(box, stemOf(path));
    }
    const bool ok = endsWith(path, ".jpg") ? IMG_SaveJPG(box, file.c_str(), 90) == 0 : IMG_SavePNG(box, file.c_str()) == 0;
    SDL_FreeSurface(box);
    return ok;
}

std::map<std::string, long long> readManifest(const std::string& root) {
    std::map<std::string, long long> written;
    std::ifstream in(root + kManifest);
    long long size = 0;
    std::string path;
    while (in >> size && std::getline(in >> std::ws, path)) {
        written[path] = size;
    }
    return written;
}

} // namespace

int writePlaceholders(const std::string& folder, const std::vector<std::string>& paths) {
    std::string root = folder;
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    if (!makeDirectories(root.substr(0, root.size() - 1)) || (TTF_WasInit() == 0 && TTF_Init() != 0)) {
        std::fprintf(stderr, "placeholder assets: cannot prepare %s\n", root.c_str());
        return int(paths.size()) + 1;
    }
    const std::map<std::string, long long> earlier = readManifest(root);
    std::map<std::string, long long> written = earlier;
    int failures = 0;
    for (const std::string& path : paths) {
        const std::string file = root + path;
        const auto ours = earlier.find(path);
        if (exists(file) && (ours == earlier.end() || ours->second != fileSize(file))) {
            written.erase(path);
            continue;  // real art
        }
        const size_t slash = file.find_last_of('/');
        if (!makeDirectories(file.substr(0, slash)) || !writePlaceholder(file, path)) {
            std::fprintf(stderr, "placeholder assets: cannot write %s\n", file.c_str());
            ++failures;
            continue;
        }
        written[path] = fileSize(file);
    }
    std::ofstream manifest(root + kManifest, std::ios::trunc);
    for (const auto& [path, size] : written) {
        manifest << size << ' ' << path << '\n';
    }
    return failures;
}
