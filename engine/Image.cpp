#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

void Image::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image::Image() = default;
Image::~Image() = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;

bool Image::initWithFile(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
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
