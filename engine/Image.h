#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Surface;

namespace engine {

// RGBA pixels in memory order R, G, B, A, rows top to bottom, no padding between rows.
class Image {
public:
    Image();
    ~Image();
    Image(Image&&) noexcept;
    Image& operator=(Image&&) noexcept;

    // Loads a PNG, JPEG or GIF picture; false (and a log line) when the file is missing, broken,
    // of another format or claims more pixels than a picture may have.
    bool initWithFile(const std::string& fullPath);
    bool initWithSize(int width, int height, const Color4B& fill = Color4B(0, 0, 0, 0));
    // Takes a copy of the surface converted to RGBA.
    bool initWithSurface(SDL_Surface* surface);

    bool isValid() const { return surface_ != nullptr; }
    int getWidth() const;
    int getHeight() const;
    uint8_t* getData();
    const uint8_t* getData() const;
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

    bool saveToPNG(const std::string& path) const;
    SDL_Surface* getSurface() const { return surface_.get(); }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

} // namespace engine
