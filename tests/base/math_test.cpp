/*
 * Pins the conventions of the math code with small worked cases: which way rotations turn, in
 * which order matrices combine and what degenerate input yields. The heap, the random generator,
 * the value checks and the color table are tested on their own, with no state shared between
 * tests. Results that went through trigonometry or an inverse are compared with IsNear, exact ones
 * with EXPECT_EQ.
 */
#include "base/checks.h"
#include "base/colors.h"
#include "base/math/min_heap.h"
#include "base/math/ranmar.h"
#include "base/matrix.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

MATCHER_P(IsNear, expected, "") {
    // A NaN distance compares false, so a result with NaN in it fails to match.
    return vec_distance(arg, expected) < 1e-5;
}

TEST(Vector, NormalizingLeavesZeroAlone) {
    vec3 v{3, 0, 4};
    // The return value is the factor applied, not the length: the length is 5, so it is 1/5.
    EXPECT_FLOAT_EQ(v.normalize(), 0.2f);
    EXPECT_THAT(v, IsNear(vec3{0.6f, 0, 0.8f}));
    EXPECT_EQ(vec3{}.normalized(), vec3{});
    EXPECT_EQ(vec_normalized(dvec3{0, -2, 0}), (dvec3{0, -1, 0}));
}

TEST(Vector, AxisTurnsGoClockwiseAndTurnsAboutZCounterClockwise) {
    Matrix3 frame;
    frame.rotateAxisAngle({0, 0, pi_f / 2});
    EXPECT_THAT(frame.transform({1, 0, 0}), IsNear(vec3{0, -1, 0}));
    EXPECT_THAT(frame.transformTransposed({1, 0, 0}), IsNear(vec3{0, 1, 0}));
    // A frame multiplied by itself gives the identity and not a half turn, so multiply() does not
    // simply chain two turns.
    EXPECT_THAT(frame.multiply(frame).transform({1, 2, 3}), IsNear(vec3{1, 2, 3}));
    // The first point is the centre: the offset (1, 0) turns to (0, 1), and z stays that of the
    // second point.
    EXPECT_THAT(rotate_point_about_z({1, 1, 0}, {2, 1, 7}, pi / 2), IsNear(dvec3{1, 2, 7}));
}

TEST(Matrix, TheInverseUndoesATransformAndASingularOneGivesTheIdentity) {
    const Matrix4 model{{0, 2, 0, 0, -1, 0, 3, 0, 1, 1, 4, 0, 5, 6, 7, 1}};
    Matrix4 scale;
    scale.setScale({2, 4, 8});
    const Matrix4 both = model.multiply(scale);
    const vec3 point{1, 2, 3};
    // The right-hand matrix acts first: (1, 2, 3) is scaled to (2, 8, 24) and then goes through
    // the model.
    EXPECT_THAT(both.transformPoint(point), IsNear(model.transformPoint({2, 8, 24})));
    EXPECT_THAT(both.inverse().transformPoint(both.transformPoint(point)), IsNear(point));
    scale.invert();
    EXPECT_EQ(scale.transformPoint({2, 4, 8}), (vec3{1, 1, 1}));
    scale.setScale({1, 0, 1});
    EXPECT_EQ(scale.inverse(), Matrix4{});
}

TEST(Matrix, ARigidProductTurnsTheSecondTranslation) {
    const mat34 quarter_turn{0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0};
    const mat34 shift{1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 3};
    // The turn takes the shift (2, 0, 3) to (0, 2, 3), and adding its own (10, 0, 0) gives (10, 2,
    // 3).
    EXPECT_EQ(mat34_mul(quarter_turn, shift), (mat34{0, -1, 0, 10, 1, 0, 0, 2, 0, 0, 1, 3}));
}

TEST(MinHeap, PopsInOrderAndIgnoresWhatDoesNotFit) {
    FloatMinHeap<int> heap;
    for (int i = 0; i < heap.capacity; ++i) {
        // Multiplying by 37 mixes the order yet yields each key once, as long as the capacity is
        // not a multiple of 37.
        const int key = i * 37 % heap.capacity;
        heap.push(static_cast<float>(key), key);
    }
    // Had the full heap taken this key, it would be popped first.
    heap.push(-1, -1);
    for (int expected = 0; expected < heap.capacity; ++expected) {
        ASSERT_EQ(heap.pop(), expected);
    }
    EXPECT_TRUE(heap.empty());
}

TEST(Ranmar, GivesThePublishedSequence) {
    Ranmar generator;
    generator.seed(1802, 9373);
    for (int i = 0; i < 20000; ++i) {
        generator.next();
    }
    for (const float expected : {6533892.0f, 14220222.0f, 7275067.0f}) {
        // The generator's numbers are multiples of 1/2^24, so this scaling gives whole numbers
        // that a float holds exactly.
        EXPECT_EQ(generator.next() * 4096 * 4096, expected);
    }
}

TEST(Ranmar, ReplacesSeedsOutOfRange) {
    Ranmar wrong;
    Ranmar fallback;
    // 31329 is one past the largest first seed, and the pair is replaced together, including the
    // valid 0.
    wrong.seed(31329, 0);
    fallback.seed(1231, 7354);
    EXPECT_EQ(wrong.next(), fallback.next());
}

TEST(Checks, RefuseWhatWouldAbortThePhysics) {
    EXPECT_FALSE(is_bounded(dvec3{0, NAN, 0}));
    EXPECT_FALSE(is_bounded(-1e9));
    EXPECT_FALSE(is_positive_size(0));
    EXPECT_FALSE(is_direction({}));
    EXPECT_FALSE(is_index(-1, std::size_t{4}));
    EXPECT_FALSE(is_rotation({0, 0, 0, 0}));
    EXPECT_FALSE(is_rotation({NAN, 1, 0, 0}));
    // Only a zero or NaN quaternion is refused here; its length need not be 1.
    EXPECT_TRUE(is_rotation({0, 0, 2, 0}));
}

TEST(Colors, KeepTheIdsThatFilesCarry) {
    EXPECT_EQ(color_count, 125);
    EXPECT_EQ(color_rgb_ptr(33)[0], 1.3f);
    EXPECT_EQ(color_get_rgb(33), (vec3{1.3f, 1, 0.3f}));
    EXPECT_EQ(color_get_rgb_clamped(33), (vec3{1, 1, 0.3f}));
    EXPECT_STREQ(color_get_name(94), "msg_urlsel");
    EXPECT_EQ(color_blend_toward(color_none, {0, 1, 1}, 1), (vec3{1, 0, 0}));
    EXPECT_EQ(color_lerp({1, 2, 3}, {}, 1.5f), (vec3{1, 2, 3}));
}

} // namespace
} // namespace zv
