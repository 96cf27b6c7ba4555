#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

#include <cstdint>
#include <algorithm>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Far above any picture of the game; a few bytes of header may claim gigabytes of pixels, which
// the decoder would allocate before reading one.
constexpr long long kMaxPixels = 4096LL * 4096LL; // 16777216

unsigned bigEndian16(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]);
}

unsigned littleEndian16(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
}

// Each side is checked first: two 32-bit sides can multiply past any integer type.
bool tooLarge(long long width, long long height) {
    return width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels;
}

bool pngTooLarge(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 24) {
        return false;
    }
    const long long width = static_cast<long long>(bigEndian16(bytes, 16)) << 16 | bigEndian16(bytes, 18);
    const long long height = static_cast<long long>(bigEndian16(bytes, 20)) << 16 | bigEndian16(bytes, 22);
    return tooLarge(width, height);
}

// The screen and every image of the file: the decoder makes a surface for each.
bool gifTooLarge(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 13 || tooLarge(littleEndian16(bytes, 6), littleEndian16(bytes, 8))) {
        return bytes.size() >= 13;
    }
    size_t at = 13 + ((bytes[10] & 0x80) != 0 ? 3u << ((bytes[10] & 7) + 1) : 0);
    auto skipSubBlocks = [&] {
        while (at < bytes.size() && bytes[at] != 0) {
            at += bytes[at] + 1u;
        }
        ++at;
    };
    while (at < bytes.size()) {
        if (bytes[at] == 0x21) {
            at += 2;
            skipSubBlocks();
        } else if (bytes[at] == 0x2C && at + 10 <= bytes.size()) {
            if (tooLarge(littleEndian16(bytes, at + 5), littleEndian16(bytes, at + 7))) {
                return true;
            }
            const unsigned flags = bytes[at + 9];
            at += 10 + ((flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0) + 1;
            skipSubBlocks();
        } else {
            ++at; // the decoder passes over anything else looking for the next block
        }
    }
    return false;
}

bool jpegTooLarge(const std::vector<unsigned char>& bytes) {
    size_t at = 2;
    while (at + 9 <= bytes.size() && bytes[at] == 0xFF) {
        const unsigned marker = bytes[at + 1];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            return tooLarge(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5));
        }
        at += 2 + bigEndian16(bytes, at + 2);
    }
    return false;
}

using Decoder = SDL_Surface* (*)(SDL_RWops*);

// What reads a file, or why none may. Only the formats pictures come in (PNG, JPEG, GIF) are
// decoded, each by its own decoder, and only when the header claims no more pixels than a picture
// may have: the library's own format guess would hand a file with a GIF header but "<svg" inside
// to its SVG reader, and the readers of other formats are kept away from downloaded bytes.
struct Reading {
    Decoder decoder = nullptr;
    const char* refusal = nullptr;
};

Reading reading(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {IMG_LoadPNG_RW, nullptr}; // the decoder says what is missing
    }
    std::vector<unsigned char> bytes(1 << 16);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    const char* const tooMany = "claims more than 16777216 pixels";
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
        return pngTooLarge(bytes) ? Reading{nullptr, tooMany} : Reading{IMG_LoadPNG_RW, nullptr};
    }
    if (bytes.size() >= 6 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F') {
        return gifTooLarge(bytes) ? Reading{nullptr, tooMany} : Reading{IMG_LoadGIF_RW, nullptr};
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return jpegTooLarge(bytes) ? Reading{nullptr, tooMany} : Reading{IMG_LoadJPG_RW, nullptr};
    }
    return {nullptr, "is not a PNG, JPEG or GIF picture"};
}

SDL_Surface* decode(const std::string& path, Decoder decoder) {
    SDL_RWops* const source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) {
        return nullptr;
    }
    SDL_Surface* const surface = decoder(source);
    SDL_RWclose(source);
    return surface;
}

} // namespace

void Image::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image::Image() = default;
Image::~Image() = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;

bool Image::initWithFile(const std::string& fullPath) {
    const Reading how = reading(fullPath);
    if (how.refusal) {
        Log::print("Image: %s %s, not decoded", fullPath.c_str(), how.refusal);
        return false;
    }
    SDL_Surface* loaded = decode(fullPath, how.decoder);
    if (!loaded) {
        Log::print("Image: cannot load %s (%s)", fullPath.c_str(), IMG_GetError());
        return false;
    }
    const bool ok = initWithSurface(loaded);
    SDL_FreeSurface(loaded);
    return ok;
}

bool Image::initWithSize(int width, int height, const Color4B& fill) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface_) {
        return false;
    }
    SDL_FillRect(surface_.get(), nullptr, SDL_MapRGBA(surface_->format, fill.r, fill.g, fill.b, fill.a));
    return true;
}

bool Image::initWithSurface(SDL_Surface* surface) {
    if (!surface) {
        return false;
    }
    surface_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface_) {
        Log::print("Image: cannot convert picture (%s)", SDL_GetError());
        return false;
    }
    return true;
}

int Image::getWidth() const { return surface_ ? surface_->w : 0; }

int Image::getHeight() const { return surface_ ? surface_->h : 0; }

uint8_t* Image::getData() { return surface_ ? static_cast<uint8_t*>(surface_->pixels) : nullptr; }

const uint8_t* Image::getData() const {
    return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}

Color4B Image::getPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    const uint8_t* p = getData() + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, const Color4B& color) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return;
    }
    uint8_t* p = getData() + y * surface_->pitch + x * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::saveToPNG(const std::string& path) const {
    if (!surface_) {
        return false;
    }
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        Log::print("Image: cannot save %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
