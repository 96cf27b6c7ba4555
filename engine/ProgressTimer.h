#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture by percentage: as a bar growing from the midpoint along the bar
// change rate, or as a radial sweep around the midpoint starting at twelve o'clock, clockwise
// unless reversed.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // nullptr without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0 .. 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // A fraction of the content size.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Per axis, 1 lets the bar grow along it, 0 keeps it whole.
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    Sprite* getSprite() const { return sprite_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    ProgressTimer() = default;
    bool initWithSprite(Sprite* sprite);
    void drawBar(Renderer& renderer, const AffineTransform& world);
    void drawRadial(Renderer& renderer, const AffineTransform& world);

    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

} // namespace engine
