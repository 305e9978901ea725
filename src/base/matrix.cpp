/*
 * Implements the products, turns and inverses of the matrix types. Their storage differs: Matrix3
 * and mat34 run row by row, Matrix4 column by column, so its elements are reached through at().
 */
#include "base/matrix.h"

namespace zv {

namespace {

// The signed determinant of what is left without one row and one column.
float cofactor(const Matrix4& matrix, int row, int column) {
    const auto kept_row = [&](int index) {
        // Skips the left-out row: without row 1, indices 0, 1, 2 mean rows 0, 2, 3.
        const int r = index < row ? index : index + 1;
        const auto element = [&](int c) { return matrix.at(r, c < column ? c : c + 1); };
        return vec3{element(0), element(1), element(2)};
    };
    const float minor = dot(kept_row(0), cross(kept_row(1), kept_row(2)));
    return (row + column) % 2 == 0 ? minor : -minor;
}

} // namespace

Matrix3 Matrix3::multiply(const Matrix3& source) const {
    Matrix3 product;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Columns of source meet columns of this matrix, which is what transposes source. A
            // rotation multiplied by itself this way gives the identity.
            product.m[3 * r + c] = dot(source.column(r), column(c));
        }
    }
    return product;
}

Matrix3 Matrix3::scaled(float factor) const {
    Matrix3 result = *this;
    for (float& element : result.m) {
        element *= factor;
    }
    return result;
}

void Matrix3::rotateAxis(vec3 axis, float cosine, float sine) {
    for (int c = 0; c < 3; ++c) {
        vec3 turned = column(c);
        turned.rotateAxis(axis, cosine, sine);
        for (int r = 0; r < 3; ++r) {
            m[3 * r + c] = turned[r];
        }
    }
}

void Matrix3::rotateAxisAngle(vec3 turn) {
    // The vector holds both parts of the turn: its direction is the axis, its length the angle in
    // radians.
    const float angle = vec_length(turn);
    rotateAxis(turn.normalized(), std::cos(angle), std::sin(angle));
}

void Matrix4::setScale(vec3 scale) {
    // Clears any earlier rotation and translation and leaves the last diagonal element at 1.
    setIdentity();
    for (int axis = 0; axis < 3; ++axis) {
        at(axis, axis) = scale[axis];
    }
}

Matrix4 Matrix4::multiply(const Matrix4& other) const {
    Matrix4 product;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            product.at(r, c) = at(r, 0) * other.at(0, c) + at(r, 1) * other.at(1, c) +
                               at(r, 2) * other.at(2, c) + at(r, 3) * other.at(3, c);
        }
    }
    return product;
}

vec3 Matrix4::transformPoint(vec3 point) const {
    // The bottom row is ignored, so a projection matrix does not give its projected point here.
    const auto component = [&](int r) { return dot(vec3{at(r, 0), at(r, 1), at(r, 2)}, point) + at(r, 3); };
    return {component(0), component(1), component(2)};
}

Matrix4 Matrix4::scaled(float factor) const {
    Matrix4 result = *this;
    // The bottom row is scaled as well, so this is not the same as multiplying by a setScale
    // matrix.
    for (float& element : result.m) {
        element *= factor;
    }
    return result;
}

Matrix4 Matrix4::divided(float divisor) const {
    return divisor == 0 ? *this : scaled(1 / divisor);
}

Matrix4 Matrix4::transposed() const {
    Matrix4 result;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            result.at(r, c) = at(c, r);
        }
    }
    return result;
}

Matrix4 Matrix4::inverseTransposed() const {
    Matrix4 cofactors;
    float determinant = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            cofactors.at(r, c) = cofactor(*this, r, c);
        }
        // Expands the determinant along column 0, reusing the cofactors just found. Cofactors over
        // determinant make the inverse already transposed: for a scale of 2 on three axes, 4 / 8
        // gives 0.5. Only a determinant of exactly 0 counts as singular.
        determinant += at(r, 0) * cofactors.at(r, 0);
    }
    return determinant == 0 ? Matrix4{} : cofactors.divided(determinant);
}

mat34 mat34_mul(const mat34& a, const mat34& b) {
    mat34 product;
    for (int r = 0; r < 3; ++r) {
        const dvec3 rotation_row = dvec3::from(&a[4 * r]);
        for (int c = 0; c < 4; ++c) {
            product[4 * r + c] = dot(rotation_row, dvec3{b[c], b[4 + c], b[8 + c]});
        }
        // Column 3 so far holds b's translation turned by a; a's own comes on top. If a is a half
        // turn about z that moves x by 1, an x translation of 2 in b becomes -2 + 1 = -1.
        product[4 * r + 3] += a[4 * r + 3];
    }
    return product;
}

} // namespace zv
