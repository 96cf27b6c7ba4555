#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// The named normalised points of a node's box.
enum AnchorPointType {
    ANCHOR_LEFT_BOTTOM = 0,
    ANCHOR_RIGHT_BOTTOM = 1,
    ANCHOR_CENTER = 2,
    ANCHOR_RIGHT_TOP = 3,
    ANCHOR_LEFT_TOP = 4,
    ANCHOR_TOP = 5,
    ANCHOR_LEFT = 6,
    ANCHOR_RIGHT = 7,
    ANCHOR_BOTTOM = 8,
};

// Places nodes in design pixels: a normalised point of the node lands on a normalised point of its
// parent (whose unscaled content box is the node's space) or of a sibling (whose scaled bounding box
// counts), plus an offset. Sizes are read at the call, so views lay out again after any change.
// Main thread only.
class LayoutUtil {
public:
    static void layout(engine::Node* node, float nodeX, float nodeY, engine::Node* target, float targetX,
                       float targetY, bool inParent, float offsetX = 0, float offsetY = 0);

    // Beside a sibling.
    static void layoutLeft(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutRight(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutTop(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutBottom(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutCenter(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutLeftTop(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutRightTop(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutLeftBottom(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);
    static void layoutRightBottom(engine::Node* node, engine::Node* target, float offsetX = 0, float offsetY = 0);

    // Inside the parent, the same point of both.
    static void layoutParentLeft(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentRight(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentCenter(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentLeftTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentRightTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentLeftBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutParentRightBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);

    // A screen layer fills its scene, so these are the parent placements.
    static void layoutScreenLeft(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenRight(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenLeftTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenRightTop(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenLeftBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);
    static void layoutScreenRightBottom(engine::Node* node, float offsetX = 0, float offsetY = 0);

    // Uniform scale that covers the whole window (two edges may be cut).
    static void fitScreenCut(engine::Node* node);
    static void fitScreen(engine::Node* node);
    static void fullfillScreen(engine::Node* node);
    static void fullfillToTargetSize(engine::Node* node, const engine::Size& size, bool keepRatio);

    static engine::Rect getScreenVisibleRect();
    static engine::Vec2 getScreenCenter();
    static float getScreenVisibleOffsetX();
    static float getScreenVisibleOffsetY();
    static bool isWideScreen();
    // (0.5, 0.5) for a value outside the table.
    static engine::Vec2 getAnchorPoint(int type);
};
