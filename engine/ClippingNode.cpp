/*
 * Clips a node's children in one of two ways. When stencilRect finds that the stencil is a plain
 * upright rectangle, visit only pushes a clip rectangle; otherwise it draws the stencil as a mask
 * and the content after it. The stencil is not in the child list, so this class keeps its own
 * reference and passes onEnter and onExit on to it.
 */
#include "engine/ClippingNode.h"

#include <cmath>

#include "engine/DrawNode.h"
#include "engine/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createWith(new ClippingNode(), [](ClippingNode& c) { return c.init(); });
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith(new ClippingNode(), [&](ClippingNode& c) {
        if (!c.init()) return false;
        c.setStencil(stencil);
        return true;
    });
}

ClippingNode::~ClippingNode() {
    if (stencil_) {
        stencil_->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) {
        return;
    }
    // Retained before the old stencil is released, since the old one may hold the last reference
    // to the new one.
    if (stencil) {
        stencil->retain();
    }
    if (stencil_) {
        if (isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

// Writes rect only when it returns true; on false, visit takes the mask path.
bool ClippingNode::stencilRect(const AffineTransform& world, Rect& rect) const {
    const auto* drawNode = dynamic_cast<const DrawNode*>(stencil_);
    if (inverted_ || !drawNode || !drawNode->getChildren().empty() || drawNode->getPolygons().size() != 1 ||
        !drawNode->isVisible()) {
        return false;
    }
    const DrawNode::Polygon& polygon = drawNode->getPolygons().front();
    if (polygon.points.size() != 4 || polygon.fill.a == 0) {
        return false;
    }
    const AffineTransform m = world.concat(drawNode->getNodeToParentTransform());
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) {
        return false;
    }
    // Each edge must be horizontal or vertical.
    for (size_t i = 0; i < 4; ++i) {
        // The modulo closes the outline from the last point to the first. (0,0), (10,0), (10,5),
        // (0,5) passes; a first edge from (5,0) to (10,5) changes both coordinates and fails.
        const Vec2 a = polygon.points[i], b = polygon.points[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) {
            return false;
        }
    }
    const float half = polygon.borderWidth / 2;
    float minX = polygon.points[0].x, maxX = minX, minY = polygon.points[0].y, maxY = minY;
    for (const Vec2& p : polygon.points) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    // The border straddles the outline, so half of it lies outside: 0..10 with a border of 2
    // becomes -1..11. A fully transparent border adds nothing.
    if (polygon.borderWidth > 0 && polygon.border.a > 0) {
        minX -= half;
        minY -= half;
        maxX += half;
        maxY += half;
    }
    rect = m.applyToRect(Rect(minX, minY, maxX - minX, maxY - minY));
    return true;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) {
        return;
    }
    if (!stencil_) {
        Node::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    Rect clip;
    if (stencilRect(world, clip)) {
        renderer.pushClipRect(clip);
        Node::visit(renderer, parentToWorld, parentOpacity);
        renderer.popClipRect();
        return;
    }
    // The three renderer calls must keep this order around the two visits. The stencil gets world,
    // which already includes this node's transform, while Node::visit is handed the parent's.
    renderer.beginStencil(alphaThreshold_ >= 1.0f);
    stencil_->visit(renderer, world, getDisplayedOpacity());
    renderer.beginMaskedContent();
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.endMask(alphaThreshold_, inverted_);
}

} // namespace engine
