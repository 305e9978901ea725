#pragma once

#include "base/vector.h"

#include <array>

namespace zv {

// A 3x3 matrix stored row by row; the identity unless given elements.
struct Matrix3 {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    constexpr vec3 row(int r) const { return {m[3 * r], m[3 * r + 1], m[3 * r + 2]}; }
    constexpr vec3 column(int c) const { return {m[c], m[3 + c], m[6 + c]}; }

    // M v.
    constexpr vec3 transform(vec3 v) const { return {dot(row(0), v), dot(row(1), v), dot(row(2), v)}; }

    // transpose(M) v.
    constexpr vec3 transformTransposed(vec3 v) const {
        return {dot(column(0), v), dot(column(1), v), dot(column(2), v)};
    }

    // transpose(source) M.
    [[nodiscard]] Matrix3 multiply(const Matrix3& source) const;

    [[nodiscard]] Matrix3 scaled(float factor) const;

    // Turns each column as the `vec3` functions of the same names do.
    void rotateAxis(vec3 axis, float cosine, float sine);
    void rotateAxisAngle(vec3 turn);
};

// A 4x4 matrix in OpenGL's order: row r of column c is m[4c + r]. The identity unless given elements.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float* data() { return m.data(); }
    const float* data() const { return m.data(); }
    constexpr float& at(int row, int column) { return m[4 * column + row]; }
    constexpr float at(int row, int column) const { return m[4 * column + row]; }

    void setIdentity() { *this = {}; }
    void setScale(vec3 scale);

    // This matrix times `other`.
    [[nodiscard]] Matrix4 multiply(const Matrix4& other) const;

    // M (x, y, z, 1), without a perspective divide.
    vec3 transformPoint(vec3 point) const;

    [[nodiscard]] Matrix4 scaled(float factor) const;

    // Every element divided by `divisor`; a copy when that is 0.
    [[nodiscard]] Matrix4 divided(float divisor) const;

    [[nodiscard]] Matrix4 transposed() const;

    // These three give the identity for a singular matrix.
    [[nodiscard]] Matrix4 inverseTransposed() const;
    [[nodiscard]] Matrix4 inverse() const { return inverseTransposed().transposed(); }
    void invert() { *this = inverse(); }

    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

// A rigid transform row by row: three rotation elements, then one of translation.
// ODE's rotation matrices have the same layout, with the translation left at zero.
using mat34 = std::array<double, 12>;

// The transform that applies `b`, then `a`.
mat34 mat34_mul(const mat34& a, const mat34& b);

} // namespace zv
