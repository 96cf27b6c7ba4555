#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

// Filled convex polygons with an optional border band centred on their outline.
class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> points;
        Color4B fill;
        float borderWidth = 0;
        Color4B border;
    };

    static DrawNode* create();

    void drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth, const Color4B& border);
    void clear() { polygons_.clear(); }
    const std::vector<Polygon>& getPolygons() const { return polygons_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    DrawNode() = default;

    std::vector<Polygon> polygons_;
};

} // namespace engine
