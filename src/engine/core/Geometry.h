#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or direction, in points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    float length() const { return std::sqrt(dot(*this)); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;  ///< Lower-left corner.
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
};

/// Maps p to `xAxis * p.x + yAxis * p.y + offset`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 applyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 p) const { return applyToDirection(p) + offset; }

    /// `inner` applies first.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.offset)};
    }

    /// Not finite when a scale is 0; no rectangle contains what it then maps.
    Affine inverse() const;

    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
