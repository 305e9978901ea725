/*
 * Tests the ribbon that a moving limb leaves, on its vertices alone, so no window is needed. reach
 * adds a point with a top and a bottom edge, and two successive points far enough apart make a
 * quad. quads_after_aging lets frames pass and counts the quads still living.
 */
#include "render/textures/texture.h"
#include "scene/looks/trail.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

class TrailRibbon : public testing::Test {
protected:
    TrailRibbon() { trail.enable({{1, 0, 0, 0.6f}, {0, 0, 1, 0.15f}}, nullptr); }

    void reach(float x) { trail.addPoint({x, 0, 1}, {x, 0, 0}); }

    std::size_t quads_after_aging(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            trail.age(1);
        }
        return trail.vertices().size() / 4;
    }

    Trail trail;
};

TEST_F(TrailRibbon, JoinsEachMoveToTheLastButNotAStandstill) {
    reach(5);
    EXPECT_EQ(quads_after_aging(), 0);
    reach(6);
    // A step of 0.005 is too short for a quad, yet it moves the point the next one starts from, so
    // the second quad runs from 6.005 to 7.
    reach(6.005f);
    reach(7);
    ASSERT_EQ(quads_after_aging(), 2);

    const auto corners = trail.vertices();
    EXPECT_EQ(corners[0].position, (vec3{6, 0, 1}));
    EXPECT_EQ(corners[2].position, (vec3{5, 0, 0}));
    EXPECT_EQ(corners[0].u, 2);
    EXPECT_EQ(corners[7].u, 2);
    EXPECT_EQ(corners[7].position.x, 6.005f);
}

TEST_F(TrailRibbon, TakesNoMorePointsWhileFullAndReusesWhatHasDied) {
    for (int round = 0; round < 2; ++round) {
        for (int point = 0; point < Trail::capacity + 50; ++point) {
            reach(static_cast<float>(point));
        }
        EXPECT_EQ(quads_after_aging(Trail::default_life - 1), Trail::capacity);
        EXPECT_EQ(quads_after_aging(), 0);
    }
}

TEST_F(TrailRibbon, AFullRibbonStillFollowsTheLimbSoNoQuadSpansTheGap) {
    constexpr int long_life = 300;
    trail.setLife(long_life);
    // Quads outlive the ribbon's capacity here, so for a while new points find no room. They must
    // still move the last point, or the first quad after room returns would be longer than 1.
    for (int frame = 0; frame < long_life + 20; ++frame) {
        reach(static_cast<float>(frame));
        quads_after_aging();
    }
    const auto corners = trail.vertices();
    ASSERT_EQ(corners.size(), 4 * (Trail::capacity - 1)) << "one quad has died since the last point";
    for (std::size_t corner = 0; corner < corners.size(); corner += 4) {
        EXPECT_EQ(corners[corner].position.x - corners[corner + 3].position.x, 1)
            << corners[corner].position.x;
    }
}

TEST_F(TrailRibbon, FadesEvenlyInColourAndSuddenlyWithATexture) {
    reach(0);
    reach(1);
    quads_after_aging(10);
    // Alpha drops by 0.02 a frame: 0.6 is 0.4 after ten, and the other edge, from 0.15, has
    // stopped at 0.
    EXPECT_NEAR(trail.vertices()[0].color.a, 0.4, 1e-5);
    EXPECT_EQ(trail.vertices()[1].color.a, 0);

    // Quads that live longer fade as fast, and stay on, clear, to the end of their life.
    trail.reset();
    trail.setLife(300);
    reach(0);
    reach(1);
    quads_after_aging(10);
    EXPECT_NEAR(trail.vertices()[0].color.a, 0.4, 1e-5);
    EXPECT_EQ(quads_after_aging(288), 1);
    EXPECT_EQ(trail.vertices()[0].color.a, 0);
    trail.setLife(Trail::default_life);

    const texture picture;
    trail.reset();
    trail.enable({}, &picture);
    reach(0);
    reach(1);
    // With a texture the alpha is still nearly full after 17 frames and gone after 29.
    quads_after_aging(17);
    EXPECT_GT(trail.vertices()[0].color.a, 0.99);
    quads_after_aging(12);
    EXPECT_EQ(trail.vertices()[0].color.a, 0);
}

} // namespace
} // namespace zv
