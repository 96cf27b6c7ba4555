/*
 * Records polygons and turns them into triangle lists at draw time. drawPolygon only stores a
 * shape; draw walks the stored shapes in the order they were added and sends each one's fill
 * first, then its border, so the border lies over the fill. Points stay in the node's own
 * coordinates, and the world transform goes along with each call.
 */
#include "engine/DrawNode.h"

#include "engine/Renderer.h"

namespace engine {

namespace {

// Opacity scales alpha alone: alpha 200 at opacity 128 gives 200 * 128 / 255 = 100.
Color4B faded(const Color4B& c, uint8_t opacity) { return {c.r, c.g, c.b, uint8_t(c.a * opacity / 255)}; }

void drawFill(Renderer& renderer, const DrawNode::Polygon& polygon, const AffineTransform& world, uint8_t opacity) {
    std::vector<Renderer::Vertex> vertices;
    for (const Vec2& p : polygon.points) {
        vertices.push_back({p, {0, 0}});
    }
    std::vector<int> indices;
    // A fan around point 0, which is why the outline must be convex: four points give the
    // triangles 0,1,2 and 0,2,3.
    for (int i = 1; i + 1 < int(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer.drawTriangles(nullptr, vertices, indices, world, faded(polygon.fill, opacity));
}

void drawBorder(Renderer& renderer, const DrawNode::Polygon& polygon, const AffineTransform& world, uint8_t opacity) {
    const float half = polygon.borderWidth / 2;
    std::vector<Renderer::Vertex> vertices;
    std::vector<int> indices;
    const size_t n = polygon.points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon.points[i], b = polygon.points[(i + 1) % n];
        const Vec2 d = b - a;
        const float length = d.length();
        // Two equal neighbouring points make an edge without direction; the next step would divide
        // by zero.
        if (length == 0) continue;
        // Along the edge the band also reaches half a width past each end, closing the corners.
        const Vec2 along = d * (half / length);
        const Vec2 normal(-along.y, along.x);
        const int base = int(vertices.size());
        for (const Vec2& p : {a - along + normal, b + along + normal, b + along - normal, a - along - normal}) {
            vertices.push_back({p, {0, 0}});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    renderer.drawTriangles(nullptr, vertices, indices, world, faded(polygon.border, opacity));
}

} // namespace

DrawNode* DrawNode::create() {
    return createWith(new DrawNode(), [](DrawNode& d) { return d.init(); });
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    if (points.size() < 3) {
        return;
    }
    polygons_.push_back({points, fill, borderWidth, border});
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world) {
    for (const Polygon& polygon : polygons_) {
        drawFill(renderer, polygon, world, getDisplayedOpacity());
        if (polygon.borderWidth > 0) {
            drawBorder(renderer, polygon, world, getDisplayedOpacity());
        }
    }
}

} // namespace engine
