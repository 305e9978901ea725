/*
 * Builds rotations and matrices for the fixed path and pushes them on GL's matrix stack. Both push
 * functions go through push_multiplied, which saves the current matrix first, so each push needs
 * its own glPopMatrix. For a shadow, push_planar_shadow comes before the body's transform, because
 * it flattens world coordinates.
 */
#include "render/fixed/transforms.h"

#include "render/gl.h"

#include <cmath>

namespace zv {

namespace {

// Turns one column toward another.
void turn_columns(Matrix3& rotation, int from, int toward, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (int row = 0; row < 3; ++row) {
        float& a = rotation.m[3 * row + from];
        float& b = rotation.m[3 * row + toward];
        // Kept aside because b still needs the old a. A quarter turn puts the old b into a, and
        // minus the old a into b.
        const float turned_a = cosine * a + sine * b;
        b = cosine * b - sine * a;
        a = turned_a;
    }
}

void push_multiplied(const Matrix4& matrix) {
    glPushMatrix();
    glMultMatrixf(matrix.data());
}

} // namespace

// Call it while the model-view matrix holds only the camera's view, or a shape's own turn is
// undone as well.
Matrix3 camera_facing_rotation() {
    Matrix4 model_view;
    glGetFloatv(GL_MODELVIEW_MATRIX, model_view.data());
    // Reading GL's columns as rows transposes, and so undoes, the camera's turn.
    return rotation_from_rows_of_four(model_view.data());
}

Matrix4 body_matrix(const Matrix3& rotation, vec3 position) {
    Matrix4 matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            matrix.at(row, column) = rotation.row(row)[column];
        }
        matrix.at(row, 3) = position[row];
    }
    return matrix;
}

void push_body_transform(vec3 position, const Matrix3& rotation) {
    push_multiplied(body_matrix(rotation, position));
}

void push_planar_shadow() {
    Matrix4 flatten;
    // Each unit of height shifts a point away from the light: (0, 0, 2) lands at (-2, -0.8, 0).
    flatten.at(0, 2) = -shadow_light_direction.x / shadow_light_direction.z;
    flatten.at(1, 2) = -shadow_light_direction.y / shadow_light_direction.z;
    flatten.at(2, 2) = 0;
    push_multiplied(flatten);
}

void rotate_matrix_x(Matrix3& rotation, float angle) {
    turn_columns(rotation, 1, 2, angle);
}

void rotate_matrix_y(Matrix3& rotation, float angle) {
    turn_columns(rotation, 2, 0, angle);
}

vec3 normalize_vec3_safe(vec3 v) {
    return vec_length_sq(v) > 0 ? v.normalized() : vec3{1, 0, 0};
}

} // namespace zv
