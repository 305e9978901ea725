#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace zv {

inline constexpr double pi = std::numbers::pi;
inline constexpr float pi_f = std::numbers::pi_v<float>;

inline constexpr float full_turn_degrees = 360;

// The quotient of two whole numbers, not rounded.
constexpr float fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

template <typename T>
constexpr T radians(T angle_in_degrees) {
    return angle_in_degrees * (std::numbers::pi_v<T> / 180);
}

template <typename T>
constexpr T degrees(T angle_in_radians) {
    return angle_in_radians * (180 / std::numbers::pi_v<T>);
}

// Three consecutive numbers: a position, a direction or a colour.
template <typename T>
struct basic_vec3 {
    T x{};
    T y{};
    T z{};

    // From three consecutive numbers, as ODE and OpenGL hand them out.
    template <typename U>
    static constexpr basic_vec3 from(const U* values) {
        return {static_cast<T>(values[0]), static_cast<T>(values[1]), static_cast<T>(values[2])};
    }

    T* data() { return &x; }
    const T* data() const { return &x; }
    constexpr T& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr bool operator==(const basic_vec3&, const basic_vec3&) = default;
    friend constexpr basic_vec3 operator-(basic_vec3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr basic_vec3 operator+(basic_vec3 a, basic_vec3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr basic_vec3 operator-(basic_vec3 a, basic_vec3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr basic_vec3 operator*(basic_vec3 v, T f) { return {v.x * f, v.y * f, v.z * f}; }
    friend constexpr basic_vec3 operator*(T f, basic_vec3 v) { return v * f; }
    friend constexpr basic_vec3 operator/(basic_vec3 v, T f) { return {v.x / f, v.y / f, v.z / f}; }
    constexpr basic_vec3& operator+=(basic_vec3 v) { return *this = *this + v; }
    constexpr basic_vec3& operator-=(basic_vec3 v) { return *this = *this - v; }
    constexpr basic_vec3& operator*=(T f) { return *this = *this * f; }
    constexpr basic_vec3& operator/=(T f) { return *this = *this / f; }

    friend constexpr T dot(basic_vec3 a, basic_vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend constexpr basic_vec3 cross(basic_vec3 a, basic_vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // `a` at t = 0, `b` at t = 1.
    friend constexpr basic_vec3 lerp(basic_vec3 a, basic_vec3 b, T t) { return a * (1 - t) + b * t; }
    friend constexpr T vec_length_sq(basic_vec3 v) { return dot(v, v); }
    friend T vec_length(basic_vec3 v) { return std::sqrt(dot(v, v)); }
    friend T vec_distance(basic_vec3 a, basic_vec3 b) { return vec_length(a - b); }
    friend basic_vec3 vec_normalized(basic_vec3 v) { return v.normalized(); }

    // Scales to unit length and returns 1 / the old length. A zero vector stays, and gives 0.
    T normalize() {
        const T length = vec_length(*this);
        if (length == 0) {
            return 0;
        }
        *this /= length;
        return 1 / length;
    }

    // The unit vector; zero for a zero vector.
    [[nodiscard]] basic_vec3 normalized() const {
        basic_vec3 unit = *this;
        unit.normalize();
        return unit;
    }

    // Turns clockwise about the unit `axis` by the angle of this cosine and sine.
    constexpr void rotateAxis(basic_vec3 axis, T cosine, T sine) {
        *this = *this * cosine + cross(*this, axis) * sine + axis * (dot(axis, *this) * (1 - cosine));
    }

    // Turns clockwise about `turn` by its length in radians.
    void rotateAxisAngle(basic_vec3 turn) {
        const T angle = vec_length(turn);
        rotateAxis(turn.normalized(), std::cos(angle), std::sin(angle));
    }
};

// Single precision, for drawing.
using vec3 = basic_vec3<float>;

// Double precision, for the physics and the camera.
using dvec3 = basic_vec3<double>;

constexpr vec3 to_vec3(dvec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

constexpr dvec3 to_dvec3(vec3 v) {
    return {v.x, v.y, v.z};
}

// A rotation, in ODE's order: w first.
struct dquat {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;

    static constexpr dquat from(const double* values) { return {values[0], values[1], values[2], values[3]}; }

    double* data() { return &w; }
    const double* data() const { return &w; }
    constexpr double& operator[](std::size_t i) { return i == 0 ? w : i == 1 ? x : i == 2 ? y : z; }
    constexpr double operator[](std::size_t i) const { return i == 0 ? w : i == 1 ? x : i == 2 ? y : z; }

    friend constexpr bool operator==(const dquat&, const dquat&) = default;
};

// A colour with opacity.
struct rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    float* data() { return &r; }
    const float* data() const { return &r; }
    constexpr float& operator[](std::size_t i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](std::size_t i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr vec3 rgb() const { return {r, g, b}; }

    friend constexpr bool operator==(const rgba&, const rgba&) = default;
};

constexpr rgba with_alpha(vec3 color, float alpha = 1) {
    return {color.x, color.y, color.z, alpha};
}

// A direction mapped into the colour cube, as normal maps store it.
inline vec3 vec3f_to_color(vec3 direction) {
    return direction.normalized() * 0.5f + vec3{0.5f, 0.5f, 0.5f};
}

// The distance between two points, or 0 when it is below 5.
double vec_distance_min5(dvec3 a, dvec3 b);

// `point` turned counter-clockwise about the vertical through `centre`, by `angle` radians.
dvec3 rotate_point_about_z(dvec3 centre, dvec3 point, double angle);

} // namespace zv
