#pragma once

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

// A picture ready to draw. It keeps its pixels; each renderer makes its own device copy on first
// use (see Renderer), so a texture outlives any renderer and works with several.
class Texture2D : public std::enable_shared_from_this<Texture2D> {
public:
    static std::shared_ptr<Texture2D> create(Image image);

    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    // One picture pixel is one design pixel.
    Size getContentSize() const { return {float(getPixelsWide()), float(getPixelsHigh())}; }
    const Image& getImage() const { return image_; }
    // Unique for the life of the process; renderers key their device copies by it.
    uint64_t getId() const { return id_; }

    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

private:
    explicit Texture2D(Image image);

    Image image_;
    uint64_t id_;
};

} // namespace engine
