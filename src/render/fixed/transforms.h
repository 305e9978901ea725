// Placing shapes in the world and their shadows on the floor.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"

namespace zv {

// Toward the light that casts the floor shadows of the fixed path.
inline constexpr vec3 shadow_light_direction{1, 0.4f, 1};

// The rotation in three rows of four values, as the physics engine keeps it.
template <class Number>
Matrix3 rotation_from_rows_of_four(const Number* rows) {
    Matrix3 rotation;
    for (std::size_t i = 0; i < rotation.m.size(); ++i) {
        rotation.m[i] = static_cast<float>(rows[i / 3 * 4 + i % 3]);
    }
    return rotation;
}

// The rotation that makes a shape in the x-y plane face the camera.
Matrix3 camera_facing_rotation();

// Turns, then moves.
Matrix4 body_matrix(const Matrix3& rotation, vec3 position = {});

// Both push the model-view matrix, which the caller pops.
void push_body_transform(vec3 position, const Matrix3& rotation);
// What is drawn afterwards falls on the floor along the light.
void push_planar_shadow();

// Turn a rotation about its own axis, by radians.
void rotate_matrix_x(Matrix3& rotation, float angle);
void rotate_matrix_y(Matrix3& rotation, float angle);

// The unit vector; the x axis for a vector without length.
vec3 normalize_vec3_safe(vec3 v);

} // namespace zv
