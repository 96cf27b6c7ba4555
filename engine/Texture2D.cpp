/*
 * Turns a valid image into a shared texture, numbered from an atomic counter so that textures made
 * concurrently get different ids.
 */
#include "engine/Texture2D.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture2D::Texture2D(Image image) : image_(std::move(image)), id_(nextTextureId++) {}

std::shared_ptr<Texture2D> Texture2D::create(Image image) {
    if (!image.isValid()) {
        return nullptr;
    }
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(image)));
}

} // namespace engine
