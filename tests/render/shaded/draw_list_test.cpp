/*
 * Checks what each queue call adds to three global lists: shapes to draw, shapes for rays to meet
 * and spheres that darken their surroundings. The draw kind, the shape and the alpha of the
 * current colour decide which lists grow. One call can add several entries to a list, so the tests
 * rely on their order.
 */
#include "render/shaded/draw_list.h"

#include "render/draw_color.h"
#include "render/shaded/passes/reflections.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {

namespace {

// Lays the z axis of a shape along x.
constexpr Matrix3 lying{{0, 0, 1, 0, 1, 0, -1, 0, 0}};

// The lists and the colour outlive a test, so each one begins with empty lists and an opaque
// colour.
struct DrawList : testing::Test {
    DrawList() {
        clear_draw_lists();
        draw_color = {1, 0, 0, 1};
    }
};

TEST_F(DrawList, ShadowsBecomeOccludersAndNothingElse) {
    queue_capsule({lying, {1, 2, 3}}, 1, 0.1f, draw_kind::shadow);
    queue_box({}, {1, 4, 9}, draw_kind::shadow);
    queue_object({}, {}, 1, draw_kind::shadow);
    queue_sphere({}, 1, draw_kind::disc);

    EXPECT_TRUE(draw_list().empty());
    EXPECT_TRUE(raytrace_list().empty());
    // The capsule gives two occluders, the box and the object one each, and the disc none.
    ASSERT_EQ(occluder_list().size(), 4U);
    EXPECT_FLOAT_EQ(occluder_list()[0].centre.x, 1.4f);
    EXPECT_FLOAT_EQ(occluder_list()[1].centre.x, 0.8f);
    EXPECT_FLOAT_EQ(occluder_list()[2].radius, 4);
    EXPECT_FLOAT_EQ(occluder_list()[3].radius, 0.7f);
}

TEST_F(DrawList, RaysMeetOnlyOpaqueShapesAndMeetThemWhereTheyAreDrawn) {
    queue_capsule({lying, {}}, 0.4f, 0.1f, draw_kind::plain);
    queue_box({lying, {5, 0, 0}}, {1, 2, 3}, draw_kind::plain);
    queue_object({}, {}, 1, draw_kind::plain);
    draw_color.a = 0.5f;
    queue_sphere({}, 1, draw_kind::plain);

    ASSERT_EQ(draw_list().size(), 4U);
    EXPECT_FLOAT_EQ(draw_list()[0].stretch, 1);
    // The capsule gives three shapes and the box one; the object and the half transparent sphere
    // are drawn without giving any.
    ASSERT_EQ(raytrace_list().size(), 4U);
    EXPECT_FLOAT_EQ(raytrace_list()[1].centre.x, 0.2f);
    EXPECT_FLOAT_EQ(raytrace_list()[2].centre.x, -0.2f);
    const auto box_holds = [](vec3 point) {
        return std::ranges::all_of(raytrace_list()[3].planes,
                                   [&](half_space side) { return dot(side.normal, point) <= side.distance; });
    };
    // Turned to lie along x, the box reaches 3 from its centre in x, 2 in y and 1 in z, so x runs
    // from 2 to 8.
    EXPECT_TRUE(box_holds({7.9f, 1.9f, 0.9f}));
    EXPECT_TRUE(box_holds({2.1f, -1.9f, -0.9f}));
    EXPECT_FALSE(box_holds({1.9f, 0, 0}));
    EXPECT_FALSE(box_holds({5, 0, 1.1f}));
}

TEST_F(DrawList, AnObjectTracesItsNearNeighboursButNotItself) {
    // The gaps between the surfaces are 0.05 to the second ball and 0.15 to the third, which is
    // too far.
    for (const float x : {0.0f, 0.25f, 0.35f}) {
        queue_sphere({{}, {x, 0, 0}}, 0.1f, draw_kind::plain);
    }
    EXPECT_FALSE(is_traced_in(draw_list()[0], raytrace_list()[0]));
    EXPECT_TRUE(is_traced_in(draw_list()[0], raytrace_list()[1]));
    EXPECT_FALSE(is_traced_in(draw_list()[0], raytrace_list()[2]));
}

TEST_F(DrawList, FullListsDropWhatComesLater) {
    testing::internal::CaptureStderr();
    // The one pass too many gives the single message. Occluders and ray shapes run out sooner, at
    // two and three a capsule, and say nothing.
    for (std::size_t i = 0; i <= max_queued; ++i) {
        queue_capsule({}, 1, 1, draw_kind::plain);
        queue_capsule({}, 1, 1, draw_kind::shadow);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Maximum number of objects drawn already\n");
    EXPECT_EQ(draw_list().size(), max_queued);
    EXPECT_EQ(occluder_list().size(), max_queued);
    EXPECT_EQ(raytrace_list().size(), max_queued);
}

} // namespace
} // namespace zv
