#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture2D;

// Draws the scene graph through SDL_Renderer, into a window or headless into an offscreen surface.
// Nodes hand it quads and triangles in their own space with their world transform (design pixels,
// y up); the view transform maps design pixels to frame pixels (y down). Main thread only.
class Renderer {
public:
    struct Vertex {
        Vec2 position;  // node space
        Vec2 texCoord;  // texture pixels, top-left origin
    };

    // A software renderer drawing into a frame-sized RGBA surface; needs no display.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // Frame pixel = design point * scale + offset (then y is flipped to the frame's rows).
    void setViewTransform(float scale, const Vec2& offset);

    void beginFrame(const Color4B& clearColor);
    // Shows the frame on a window; forgets device copies of textures nobody holds any more.
    void endFrame();

    // Rectangle `source` of the texture (pixels, top-left origin) onto the quad (0,0)-(size) of the
    // node, tinted by color.rgb and faded by color.a.
    void drawTexture(const Texture2D& texture, const Rect& source, const Size& size,
                     const AffineTransform& world, const Color4B& color);
    // Triangles in node space; texture may be null for flat colour.
    void drawTriangles(const Texture2D* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, const AffineTransform& world, const Color4B& color);

    // Axis-aligned rectangle in world (design) space; nested rectangles intersect.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();

    // Masking: draw the stencil after beginStencil, the masked content after beginMaskedContent,
    // then endMask keeps the content where the stencil's alpha is above the threshold (or, inverted,
    // where it is not). With coverageOnly the stencil's geometry counts, whatever its pixels.
    void beginStencil(bool coverageOnly);
    void beginMaskedContent();
    void endMask(float alphaThreshold, bool inverted);

    // The current frame, RGBA, at the frame size.
    Image readPixels();
    // Draw calls sent to SDL since the frame began.
    int getDrawCallCount() const { return drawCalls_; }

private:
    struct IntRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        IntRect intersect(const IntRect& o) const;
        IntRect unite(const IntRect& o) const;
    };
    struct Layer {
        SDL_Texture* target = nullptr;
        IntRect dirty;
        bool coverageOnly = false;
    };
    struct DeviceTexture {
        std::weak_ptr<const Texture2D> owner;
        SDL_Texture* texture = nullptr;
    };
    // A part of a texture resampled to the size it is drawn at: SDL blends unscaled copies several
    // times faster than scaled ones, and a scene draws most pictures at a few steady sizes.
    struct ScaledKey {
        uint64_t texture;
        int sx, sy, sw, sh, dw, dh;
        bool operator<(const ScaledKey& o) const;
    };
    struct ScaledTexture {
        std::weak_ptr<const Texture2D> owner;
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };

    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, int width, int height);

    SDL_Texture* deviceTexture(const Texture2D& texture);
    SDL_Texture* scaledTexture(const Texture2D& texture, const ScaledKey& key);
    SDL_Texture* layerTarget(size_t depth);
    void pushLayer(bool coverageOnly);
    void applyTarget();
    void applyClip();
    IntRect currentClip() const;
    // Clips the bounds of a draw and records them; false when nothing would be drawn.
    bool accept(IntRect bounds);
    std::vector<uint32_t> readRegion(SDL_Texture* target, const IntRect& region);
    void clearRegion(const IntRect& region);
    AffineTransform toFrame(const AffineTransform& world) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SDL_Window* window_;
    int width_;
    int height_;
    AffineTransform view_;
    std::vector<IntRect> clips_;
    std::vector<Layer> layers_;
    std::vector<SDL_Texture*> layerPool_;
    std::map<uint64_t, DeviceTexture> deviceTextures_;
    std::map<ScaledKey, ScaledTexture> scaledTextures_;
    uint64_t frameIndex_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine
