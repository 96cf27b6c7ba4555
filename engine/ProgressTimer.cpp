/*
 * Draws a percentage of a sprite's texture, either as a shrunken rectangle or as a triangle fan.
 * The timer holds a reference to the sprite and copies its content size once, at creation. Drawing
 * picks the bar or radial path by type, works in the timer's own space and hands texture pixels to
 * the Renderer. Tint and opacity come from this node, not from the sprite.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    return createWith(new ProgressTimer(), [&](ProgressTimer& p) { return p.initWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) {
        sprite_->release();
    }
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    // Node::init() runs before the retain, so a failed init leaves sprite_ null and the destructor
    // releases nothing.
    sprite->retain();
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world) {
    if (!sprite_->getTexture() || percentage_ <= 0) {
        return;
    }
    if (type_ == Type::BAR) {
        drawBar(renderer, world);
    } else {
        drawRadial(renderer, world);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& world) {
    const float shown = percentage_ / 100.0f;
    // Each axis loses its rate times the hidden share. At 25 percent with rate (1, 0), fx is 0.25
    // and fy is 1; with midpoint x 0.5, x0 is 0.375, so the strip spans 0.375 to 0.625 of the
    // width.
    const float fx = 1 - barChangeRate_.x * (1 - shown);
    const float fy = 1 - barChangeRate_.y * (1 - shown);
    const float x0 = midpoint_.x * (1 - fx), y0 = midpoint_.y * (1 - fy);
    const Size size = getContentSize();
    const Rect& r = sprite_->getTextureRect();
    // Texture rows run from the top, node y from the bottom.
    const Rect source(r.origin.x + x0 * r.size.width, r.origin.y + (1 - y0 - fy) * r.size.height, fx * r.size.width,
                      fy * r.size.height);
    renderer.drawTexture(*sprite_->getTexture(), source, Size(fx * size.width, fy * size.height),
                         world.concat({1, 0, 0, 1, x0 * size.width, y0 * size.height}),
                         Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& world) {
    const Size size = getContentSize();
    const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
    const float sweep = kTwoPi * percentage_ / 100.0f;
    // s runs along the sweep from twelve o'clock; a point at s lies in direction angle(s).
    auto direction = [&](float s) {
        const float angle = reverse_ ? -s : s;
        return Vec2(std::sin(angle), std::cos(angle));
    };
    auto edgePoint = [&](float s) {
        const Vec2 d = direction(s);
        // t becomes the distance to the nearest side the ray heads for; the 1e-6 limits skip sides
        // almost parallel to it.
        float t = INFINITY;
        if (d.x > 1e-6f) t = std::fmin(t, (size.width - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::fmin(t, -centre.x / d.x);
        if (d.y > 1e-6f) t = std::fmin(t, (size.height - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::fmin(t, -centre.y / d.y);
        return centre + d * (std::isfinite(t) ? t : 0.0f);
    };
    // The outline bends only at corners, so each corner inside the sweep needs a stop. On a square
    // with a centred midpoint, 25 percent gives stops 0, pi/4 and pi/2, hence two triangles.
    std::vector<float> stops = {0};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)}) {
        const Vec2 d = corner - centre;
        if (d.length() == 0) continue;
        float s = std::atan2(d.x, d.y);
        // Matches the mirroring in direction(); the wrap then makes s comparable with sweep.
        if (reverse_) s = -s;
        if (s < 0) s += kTwoPi;
        if (s > 0 && s < sweep) stops.push_back(s);
    }
    std::sort(stops.begin(), stops.end());
    // Every kept corner lies before sweep, so appending it after the sort keeps the order.
    stops.push_back(sweep);

    const Rect& r = sprite_->getTextureRect();
    auto texCoord = [&](const Vec2& p) {
        return Vec2(r.origin.x + p.x / size.width * r.size.width,
                    r.origin.y + (1 - p.y / size.height) * r.size.height);
    };
    std::vector<Renderer::Vertex> vertices = {{centre, texCoord(centre)}};
    for (float s : stops) {
        const Vec2 p = edgePoint(s);
        vertices.push_back({p, texCoord(p)});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < int(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer.drawTriangles(sprite_->getTexture().get(), vertices, indices, world,
                           Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace engine
