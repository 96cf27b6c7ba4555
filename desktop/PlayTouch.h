#pragma once

namespace engine {
class Node;
struct Vec2;
} // namespace engine

// The scripted player's hands: injected touches and the back key, as a person would give them.
class PlayTouch {
public:
    static engine::Vec2 centre(const engine::Node* node);
    static void tap(const engine::Node* node);
    static void tapAt(const engine::Vec2& at);
    static void drag(const engine::Vec2& from, const engine::Vec2& to);
    static void pressBack();
};
