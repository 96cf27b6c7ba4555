/*
 * Turns node-space quads and triangles into SDL draws on the frame or on a stack of off-screen
 * layers used for masking. A draw is mapped through the view transform, clipped and recorded by
 * accept(), then sent to SDL with a cached device texture. Axis-aligned pictures take a copy path
 * that resamples once per size; the rest go through triangles. Clips and layers are stacks that
 * beginFrame() resets, while endFrame() prunes the caches. A mask pushes a stencil layer and a
 * content layer, and endMask() pops both, combines them and wipes them for reuse.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// Matrix terms below this count as zero when telling unrotated quads and quarter turns from the
// rest.
constexpr float kAxisEpsilon = 1e-6f;

SDL_Color toSdl(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

// Compares all seven fields, so two draws share a resampled copy only if texture, source part and
// drawn size all agree.
bool Renderer::ScaledKey::operator<(const ScaledKey& o) const {
    return std::tie(texture, sx, sy, sw, sh, dw, dh) < std::tie(o.texture, o.sx, o.sy, o.sw, o.sh, o.dw, o.dh);
}

// Disjoint rectangles give an inverted result rather than a zero one: x 0..10 with x 20..30 gives
// x0 = 20, x1 = 10. Test the result with empty() before using its width or height.
Renderer::IntRect Renderer::IntRect::intersect(const IntRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// Empty sides are skipped because a fresh dirty rectangle is all zeros and would otherwise stretch
// the union to the origin.
Renderer::IntRect Renderer::IntRect::unite(const IntRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::print("Renderer: bad frame size %dx%d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::print("Renderer: no surface (%s)", SDL_GetError());
        return nullptr;
    }
    // The software renderer draws into this surface, so the surface has to outlive it; the
    // destructor frees them in that order.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::print("Renderer: no software renderer (%s)", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface, nullptr, width, height));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    // Masking layers are textures used as render targets, hence the flag.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::print("Renderer: no renderer for the window (%s)", SDL_GetError());
        return nullptr;
    }
    int width = 0, height = 0;
    // The output size is in pixels and can differ from the window's size on high-density displays.
    // It is read once, here.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, window, width, height));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, int width, int height)
    : renderer_(renderer), surface_(surface), window_(window), width_(width), height_(height) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setViewTransform(1.0f, {0, 0});
}

Renderer::~Renderer() {
    // Destroying the renderer frees every texture made on it.
    SDL_DestroyRenderer(renderer_);
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

void Renderer::setViewTransform(float scale, const Vec2& offset) {
    // The negative scale flips y. With height 600, scale 2 and no offset, the point (10, 20) lands
    // at (20, 560).
    view_ = {scale, 0, 0, -scale, offset.x, float(height_) - offset.y};
}

AffineTransform Renderer::toFrame(const AffineTransform& world) const { return view_.concat(world); }

void Renderer::beginFrame(const Color4B& clearColor) {
    ++frameIndex_;
    drawCalls_ = 0;
    // Dropping leftover clips and layers before applyTarget() makes the clear below hit the frame
    // itself, even after an unbalanced push.
    clips_.clear();
    layers_.clear();
    applyTarget();
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void Renderer::endFrame() {
    if (window_) {
        SDL_RenderPresent(renderer_);
    }
    for (auto it = deviceTextures_.begin(); it != deviceTextures_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = deviceTextures_.erase(it);
        } else {
            ++it;
        }
    }
    // Sizes not drawn in this frame or the one before (an animated scale) are let go.
    for (auto it = scaledTextures_.begin(); it != scaledTextures_.end();) {
        // A copy last drawn in frame 7 survives the end of frame 8 (7 + 1 < 8 is false) and goes
        // at the end of frame 9.
        if (it->second.owner.expired() || it->second.lastFrame + 1 < frameIndex_) {
            SDL_DestroyTexture(it->second.texture);
            it = scaledTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the cached copy for this key, or resamples the source part on the CPU and uploads it. A
// hit refreshes lastFrame, which keeps the copy alive in endFrame().
SDL_Texture* Renderer::scaledTexture(const Texture2D& texture, const ScaledKey& key) {
    auto found = scaledTextures_.find(key);
    if (found != scaledTextures_.end()) {
        found->second.lastFrame = frameIndex_;
        return found->second.texture;
    }
    SDL_Surface* source = texture.getImage().getSurface();
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, key.dw, key.dh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) {
        return nullptr;
    }
    SDL_Rect from{key.sx, key.sy, key.sw, key.sh};
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(source, &previous);
    // Without blending, the blit copies alpha and straight colour as they are; blending onto the
    // empty surface would darken translucent pixels. The source's own mode is put back afterwards.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(source, &from, scaled, nullptr);
    SDL_SetSurfaceBlendMode(source, previous);
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, scaled);
    SDL_FreeSurface(scaled);
    if (!made) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    scaledTextures_[key] = {texture.weak_from_this(), made, frameIndex_};
    return made;
}

// Uploads the whole picture on first use and caches it by texture id. While the entry lives the
// image is not read again, so pixels changed under the same id do not show. A failed upload is not
// cached, so the next draw tries again.
SDL_Texture* Renderer::deviceTexture(const Texture2D& texture) {
    auto found = deviceTextures_.find(texture.getId());
    if (found != deviceTextures_.end()) {
        return found->second.texture;
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, texture.getImage().getSurface());
    if (!made) {
        Log::print("Renderer: cannot upload a %dx%d picture (%s)", texture.getPixelsWide(),
                   texture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    deviceTextures_[texture.getId()] = {texture.weak_from_this(), made};
    return made;
}

// Folds the whole stack, starting from the frame, so popping a clip needs no undo and the result
// never reaches outside the frame.
Renderer::IntRect Renderer::currentClip() const {
    IntRect clip{0, 0, width_, height_};
    for (const IntRect& r : clips_) {
        clip = clip.intersect(r);
    }
    return clip;
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const IntRect clip = currentClip();
    if (clip.empty()) {
        return;  // accept() drops every draw while the clip is empty
    }
    const SDL_Rect rect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Call this after any change to layers_ or a direct SDL_SetRenderTarget. Switching targets affects
// SDL's clip state, so the clip is set again each time.
void Renderer::applyTarget() {
    SDL_SetRenderTarget(renderer_, layers_.empty() ? nullptr : layers_.back().target);
    applyClip();
}

// Call this just before sending a draw. The dirty box it grows tells endMask() what to read back
// and wipe, so a draw that skipped it would leave pixels in a pooled layer.
bool Renderer::accept(IntRect bounds) {
    bounds = bounds.intersect(currentClip());
    if (bounds.empty()) {
        return false;
    }
    if (!layers_.empty()) {
        layers_.back().dirty = layers_.back().dirty.unite(bounds);
    }
    ++drawCalls_;
    return true;
}

void Renderer::drawTexture(const Texture2D& texture, const Rect& source, const Size& size,
                           const AffineTransform& world, const Color4B& color) {
    if (size.width == 0 || size.height == 0 || color.a == 0 || source.size.width <= 0 ||
        source.size.height <= 0) {
        return;
    }
    const AffineTransform m = toFrame(world);
    // A coverage layer ignores the picture, so even unrotated quads go to drawTriangles(), which
    // fills them with solid white.
    const bool coverage = !layers_.empty() && layers_.back().coverageOnly;
    if (coverage || std::fabs(m.b) > kAxisEpsilon || std::fabs(m.c) > kAxisEpsilon) {
        const float sx = source.origin.x, sy = source.origin.y;
        const float sw = source.size.width, sh = source.size.height;
        // Node y points up and texture y down, so the bottom vertices take the source's lower
        // edge, sy + sh.
        const std::vector<Vertex> quad = {{{0, 0}, {sx, sy + sh}},
                                          {{size.width, 0}, {sx + sw, sy + sh}},
                                          {{size.width, size.height}, {sx + sw, sy}},
                                          {{0, size.height}, {sx, sy}}};
        drawTriangles(&texture, quad, {0, 1, 2, 0, 2, 3}, world, color);
        return;
    }
    // Axis-aligned: a plain (possibly mirrored) copy, the fast path of every backend.
    const Vec2 p0 = m.apply({0, 0});
    const Vec2 p1 = m.apply({size.width, size.height});
    // Whole frame pixels: the copy covers exactly the pixels whose centres the quad covers.
    const int x0 = int(std::lround(std::fmin(p0.x, p1.x))), x1 = int(std::lround(std::fmax(p0.x, p1.x)));
    // Edges at 10.4 and 20.6 round to 10 and 21, giving 11 pixels. A quad whose edges round to the
    // same value is dropped below.
    const int y0 = int(std::lround(std::fmin(p0.y, p1.y))), y1 = int(std::lround(std::fmax(p0.y, p1.y)));
    if (x1 <= x0 || y1 <= y0 || !accept({x0, y0, x1, y1})) {
        return;
    }
    SDL_Rect src{int(std::lround(source.origin.x)), int(std::lround(source.origin.y)),
                 std::max(1, int(std::lround(source.size.width))), std::max(1, int(std::lround(source.size.height)))};
    const SDL_FRect dst{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    SDL_Texture* device = nullptr;
    // At matching size the full device texture is copied from src directly. Otherwise the
    // resampled copy holds just that part, so src restarts at 0, 0 with the drawn size.
    if (src.w == x1 - x0 && src.h == y1 - y0) {
        device = deviceTexture(texture);
    } else {
        device = scaledTexture(texture, {texture.getId(), src.x, src.y, src.w, src.h, x1 - x0, y1 - y0});
        src = {0, 0, x1 - x0, y1 - y0};
    }
    if (!device) {
        return;
    }
    // The modulation is stored on the cached texture, which other draws share, so it is set before
    // every copy.
    SDL_SetTextureColorMod(device, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(device, color.a);
    // The view transform already flips y, so with a positive view scale an upright picture has m.d
    // below zero and a positive m.d means a vertical mirror.
    const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, device, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, device, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
}

void Renderer::drawTriangles(const Texture2D* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices, const AffineTransform& world,
                             const Color4B& color) {
    // Colour alpha 0 returns before the coverage test, so a fully transparent draw adds nothing to
    // a coverage-only stencil either.
    if (vertices.empty() || indices.empty() || color.a == 0) {
        return;
    }
    const bool coverage = !layers_.empty() && layers_.back().coverageOnly;
    const AffineTransform m = toFrame(world);
    SDL_Texture* device = (texture && !coverage) ? deviceTexture(*texture) : nullptr;
    // SDL expects texture coordinates from 0 to 1: pixel 64 of a 256-pixel-wide texture becomes
    // 0.25. The minimum of 1 avoids dividing by zero.
    const float tw = texture ? float(std::max(1, texture->getPixelsWide())) : 1.0f;
    const float th = texture ? float(std::max(1, texture->getPixelsHigh())) : 1.0f;
    const SDL_Color tint = coverage ? SDL_Color{255, 255, 255, 255} : toSdl(color);

    std::vector<SDL_Vertex> out(vertices.size());
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = m.apply(vertices[i].position);
        out[i].position = {p.x, p.y};
        out[i].color = tint;
        out[i].tex_coord = {vertices[i].texCoord.x / tw, vertices[i].texCoord.y / th};
        minX = std::fmin(minX, p.x);
        minY = std::fmin(minY, p.y);
        maxX = std::fmax(maxX, p.x);
        maxY = std::fmax(maxY, p.y);
    }
    // SDL turns a quad that looks like a plain rectangle into a copy, which cannot express a quarter
    // turn; nudging one corner keeps such quads on the triangle path.
    if (std::fabs(m.a) < kAxisEpsilon && std::fabs(m.d) < kAxisEpsilon && !out.empty()) {
        out[0].position.x += 0.001f;
    }
    // Rounded outward so partly covered edge pixels count as dirty: 10.2 to 20.3 becomes 10 to 21.
    const IntRect bounds{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))};
    // With a null texture SDL would fill the shape with flat colour. Leaving before accept() also
    // keeps the dirty box and the draw count unchanged.
    if (texture && !coverage && !device) {
        return;
    }
    if (!accept(bounds)) {
        return;
    }
    SDL_RenderGeometry(renderer_, device, out.data(), int(out.size()), indices.data(), int(indices.size()));
}

void Renderer::pushClipRect(const Rect& worldRect) {
    // The rectangle is already in world space, so only the view transform applies. It is stored
    // unclipped, and currentClip() does the intersecting.
    const Rect frame = view_.applyToRect(worldRect);
    clips_.push_back({int(std::lround(frame.getMinX())), int(std::lround(frame.getMinY())),
                      int(std::lround(frame.getMaxX())), int(std::lround(frame.getMaxY()))});
    applyClip();
}

void Renderer::popClipRect() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

SDL_Texture* Renderer::layerTarget(size_t depth) {
    // Grows the pool up to this depth and clears each new target, whose contents start undefined.
    // This leaves the render target changed, so pushLayer() calls applyTarget() afterwards. Layers
    // have the frame's size, so one region means the same pixels in all of them.
    while (layerPool_.size() <= depth) {
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                width_, height_);
        if (!target) {
            Log::print("Renderer: no layer for masking (%s)", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        layerPool_.push_back(target);
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    return layerPool_[depth];
}

void Renderer::pushLayer(bool coverageOnly) {
    Layer layer;
    // The number of open layers is the pool index. A first mask uses 0 and 1, and a mask nested in
    // its content uses 2 and 3.
    layer.target = layerTarget(layers_.size());
    layer.coverageOnly = coverageOnly;
    layers_.push_back(layer);
    applyTarget();
}

void Renderer::beginStencil(bool coverageOnly) { pushLayer(coverageOnly); }

void Renderer::beginMaskedContent() { pushLayer(false); }

std::vector<uint32_t> Renderer::readRegion(SDL_Texture* target, const IntRect& region) {
    // The region must not be empty, since a negative extent would turn into a huge size. The
    // render target stays on the texture read, so the caller has to restore it.
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    SDL_SetRenderTarget(renderer_, target);
    const SDL_Rect rect{region.x0, region.y0, w, h};
    SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// Layers go back to the pool transparent; only what was drawn needs wiping.
void Renderer::clearRegion(const IntRect& region) {
    if (region.empty()) {
        return;
    }
    const SDL_Rect rect{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
    // The wipe applies to the current render target and ignores the clip, because the pixels may
    // have been drawn under another one. Blending is off since a transparent fill would otherwise
    // change nothing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::endMask(float alphaThreshold, bool inverted) {
    if (layers_.size() < 2 || !layers_.back().target || !layers_[layers_.size() - 2].target) {
        Log::print("Renderer: endMask without a stencil and content");
        layers_.clear();
        applyTarget();
        return;
    }
    const Layer content = layers_.back();
    layers_.pop_back();
    const Layer stencil = layers_.back();
    layers_.pop_back();

    // Outside the stencil's dirty box its alpha is 0, so normal masking can keep nothing there.
    // Inverted masking keeps exactly such content and needs the whole content box.
    const IntRect region = inverted ? content.dirty : content.dirty.intersect(stencil.dirty);
    if (!region.empty()) {
        std::vector<uint32_t> pixels = readRegion(content.target, region);
        const std::vector<uint32_t> mask = readRegion(stencil.target, region);
        // A threshold of 0.5 becomes 127, so stencil alpha 128 is inside and 127 is not. Coverage
        // layers use 0, which their solid white passes.
        const uint32_t threshold = stencil.coverageOnly ? 0 : uint32_t(std::clamp(alphaThreshold, 0.0f, 1.0f) * 255.0f);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const bool inside = (mask[i] >> 24) > threshold;
            const uint32_t a = pixels[i] >> 24;
            // One test serves both modes: normal drops pixels outside the stencil, inverted drops
            // those inside. Alpha 0 must leave here too, as the divisions below use it.
            if (inside == inverted || a == 0) {
                pixels[i] = 0;
                continue;
            }
            // The layer holds colour already multiplied by alpha; the copy back wants it straight.
            const uint32_t r = std::min(255u, ((pixels[i] >> 16) & 0xff) * 255 / a);
            // A stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap at 255 holds when a
            // channel exceeds its alpha.
            const uint32_t g = std::min(255u, ((pixels[i] >> 8) & 0xff) * 255 / a);
            const uint32_t b = std::min(255u, (pixels[i] & 0xff) * 255 / a);
            pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
        }
        const SDL_Rect rect{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
        SDL_UpdateTexture(content.target, &rect, pixels.data(), rect.w * 4);
        // Both layers are popped, so this selects the enclosing layer or the frame. accept() then
        // marks the region dirty there, which lets masks nest.
        applyTarget();
        SDL_SetTextureColorMod(content.target, 255, 255, 255);
        SDL_SetTextureAlphaMod(content.target, 255);
        if (accept(region)) {
            SDL_RenderCopy(renderer_, content.target, &rect, &rect);
        }
    }
    // Runs even when the region was empty, and over each layer's full dirty box, because the next
    // mask expects transparent targets from the pool.
    SDL_SetRenderTarget(renderer_, content.target);
    clearRegion(content.dirty);
    SDL_SetRenderTarget(renderer_, stencil.target);
    clearRegion(stencil.dirty);
    applyTarget();
}

Image Renderer::readPixels() {
    Image image;
    if (!image.initWithSize(width_, height_)) {
        return image;
    }
    // Reads the frame even if a layer is open; applyTarget() then returns to that layer.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.getData(), width_ * 4);
    applyTarget();
    return image;
}

} // namespace engine
