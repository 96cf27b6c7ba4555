/*
 * Small value types for points, sizes, rectangles, colours and 2D transforms. They hold plain
 * numbers and own nothing, so copies are independent. A rectangle is an origin plus a size with
 * its far edges computed on demand, and a transform maps one by moving its corners and taking the
 * box around them. Equality compares floats exactly, without a tolerance.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; it is not checked here.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // A NaN coordinate makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // From (1, 1) to (4, 5) the difference is (-3, -4) and the distance 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// The size may be negative: with a negative width getMaxX() lies left of getMinX(), and
// containsPoint() finds no point inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges count as inside, as touch areas expect.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Apart only when one ends strictly before the other begins, so rectangles that merely
        // touch do intersect: x from 0 to 10 meets x from 10 to 20.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which leaves points unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * other): apply `other` first, then this.
    constexpr AffineTransform concat(const AffineTransform& o) const {
        // Order matters: a scale of 2 concatenated with a move by 10 takes x = 1 to 22, the other
        // way round to 12.
        return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
                b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,   b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverse() const {
        const float det = a * d - b * c;
        // A determinant of 0 flattens the plane, which cannot be undone; the caller gets the
        // identity and no sign of failure.
        if (det == 0) {
            return {};
        }
        const float inv = 1.0f / det;
        // A scale of 2 on both axes with tx = 10 has det = 4 and inv = 0.25, giving a = 0.5 and tx
        // = -5: the point x = 1 goes to 12 and back to 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // Axis-aligned bounds of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const {
        // Unrotated, over corners of one sign: b and c times any coordinate are zeros of one sign, so
        // two corners give the other two exactly; layouts take many boxes.
        if (b == 0 && c == 0 && unsignedCorners(r)) {
            // A negative scale swaps the corners, so low may hold the larger value and both are
            // compared again below. With a = -1 and tx = 10, x from 2 to 5 maps to 8 and 5, giving
            // minX = 5 and width 3.
            const Vec2 low = apply({r.getMinX(), r.getMinY()});
            const Vec2 high = apply({r.getMaxX(), r.getMaxY()});
            const float minX = least(low.x, high.x);
            const float minY = least(low.y, high.y);
            return {minX, minY, most(low.x, high.x) - minX, most(low.y, high.y) - minY};
        }
        return cornersBox(r);
    }

    // The same bounds from all four corners, whatever the transform.
    Rect cornersBox(const Rect& r) const {
        // Under rotation any corner can become an extreme: a quarter turn (a = 0, b = 1, c = -1, d
        // = 0) takes a 4 by 2 box at the origin to x from -2 to 0 and y from 0 to 4.
        const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        // Starting from a corner rather than from 0 keeps a box far from the origin from
        // stretching to include it.
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = least(minX, q.x);
            maxX = most(maxX, q.x);
            minY = least(minY, q.y);
            maxY = most(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

private:
    static bool unsignedCorners(const Rect& r) {
        // signbit also catches negative zero, which a test for x < 0 would let through. The far
        // edges must be finite because a zero b or c times infinity gives NaN.
        return !std::signbit(r.getMinX()) && !std::signbit(r.getMinY()) && !std::signbit(r.getMaxX()) &&
               !std::signbit(r.getMaxY()) && std::isfinite(r.getMaxX()) && std::isfinite(r.getMaxY());
    }
    // fmin and fmax as plain comparisons (a NaN still gives way to a number): the library calls
    // they compile to cost more than the rest of the box.
    static float least(float kept, float next) { return (next < kept || std::isnan(kept)) ? next : kept; }
    // A comparison with NaN is false, so isnan decides: kept NaN and next 3 gives 3, kept 3 and
    // next NaN stays 3.
    static float most(float kept, float next) { return (next > kept || std::isnan(kept)) ? next : kept; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // 0xRRGGBB; the top byte is ignored.
    static constexpr Color3B fromRGB(uint32_t rgb) {
        // 0x3366CC gives r = 0x33, g = 0x66 and b = 0xCC.
        return {uint8_t((rgb >> 16) & 0xff), uint8_t((rgb >> 8) & 0xff), uint8_t(rgb & 0xff)};
    }
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below it.
    static const Color3B WHITE;
    static const Color3B BLACK;
};
// inline lets each source file that includes this header carry the definition without a clash at
// link time.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Alpha has no default, so a Color3B alone does not turn into a Color4B unnoticed.
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

} // namespace engine
