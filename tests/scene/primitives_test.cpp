/*
 * Draws solids, shadows, discs, rings and flat window shapes, and checks them by the colour of
 * chosen pixels. The fixture points the camera at the spot where the solids stand, so the middle
 * pixel lies on them; painted() draws a solid and returns the picture, while seen_at() finds the
 * pixel for a point in the world. Several tests draw the same scene in two ways and require equal
 * pictures, which also shows that drawing leaves no state behind.
 */
#include "scene/primitives/primitives.h"

#include "base/colors.h"
#include "render/fixed/blood_sprites.h"
#include "render/shaded/renderer.h"
#include "render/view.h"
#include "support/graphics_test.h"
#include "support/tga_file.h"

namespace zv::test {
namespace {

constexpr int middle_x = 160;
constexpr int middle_y = 120;

using shape_drawer = void (*)(draw_kind, const surface_textures&);

// Its height matches the target of the fixture's view, which puts the shape in the middle of the
// picture.
constexpr physics_pose raised{{0, 0, 2}};

// Each fills about a third of the window's height.
constexpr shape_drawer solids[] = {
    [](draw_kind kind, const surface_textures& textures) {
        draw_prim_box_d(raised, {2, 2, 2}, kind, textures);
    },
    [](draw_kind kind, const surface_textures& textures) { draw_prim_sphere_d(raised, 1, kind, textures); },
    [](draw_kind kind, const surface_textures& textures) {
        draw_prim_capsule_d(raised, 1, 1, kind, textures);
    },
};

class Primitives : public graphics_test {
protected:
    // The view is global. Tests may overwrite it, because the next fixture sets it anew.
    Primitives() { view = {{0, -8, 2}, {0, 0, 2}}; }

    screen_picture painted(rgba color, shape_drawer draw, draw_kind kind,
                           const surface_textures& textures = {}) {
        return world_with([&] {
            set_color_rgba(color);
            draw(kind, textures);
        });
    }

    // The pixel of the last frame at which a point of the world lies.
    screen_color seen_at(dvec3 point) {
        // Works from the matrices that the last drawn frame left behind, so it has to follow a
        // world_with() or painted() call and knows nothing of older pictures.
        GLdouble model_view[16];
        GLdouble projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model_view);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        dvec3 at;
        gluProject(point.x, point.y, point.z, model_view, projection, viewport, &at.x, &at.y, &at.z);
        // OpenGL counts rows from the bottom and the picture from the top: in a viewport 240 high,
        // a y of 100.7 becomes row 240 - 1 - 100 = 139.
        return window.pixel(static_cast<int>(at.x), viewport[3] - 1 - static_cast<int>(at.y));
    }

    // All calls share one file name, so a texture has to be loaded before the next colour is
    // written.
    static texture texture_of(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        put_file("plain.tga", plain_tga(r, g, b, a));
        return texture::fromPath("plain.tga");
    }
};

TEST_F(Primitives, SolidsShowTheDrawColourTintedByTheirTexture) {
    const texture yellow = texture_of(255, 255, 0);
    for (const shape_drawer draw : solids) {
        // Cyan times the yellow texture leaves green alone: (0, 1, 1) * (1, 1, 0) = (0, 1, 0).
        // Lighting changes the brightness, so the channels are compared with each other and not
        // with fixed values.
        const screen_color plain = painted({0, 1, 1, 1}, draw, draw_kind::plain).at(middle_x, middle_y);
        EXPECT_GT(plain.b, plain.r + 100);
        const screen_color textured =
            painted({0, 1, 1, 1}, draw, draw_kind::textured, {&yellow}).at(middle_x, middle_y);
        EXPECT_GT(textured.g, std::max(textured.r, textured.b) + 100);
    }
}

TEST_F(Primitives, OnlyOpaqueShapesGetARimLight) {
    const auto rim_over_middle = [&](float alpha) {
        // The sphere is black, so red near its left edge can only come from the rim light. An
        // alpha of 0.99 is already enough to lose it.
        const screen_picture picture = painted({0, 0, 0, alpha}, solids[1], draw_kind::plain);
        return picture.at(find_ink(picture).left + 2, middle_y).r -
               picture.at(middle_x - 10, middle_y + 10).r;
    };
    EXPECT_GT(rim_over_middle(1), 60);
    EXPECT_LT(rim_over_middle(0.99f), 10);
}

TEST_F(Primitives, ClearTexelsAreHoles) {
    // A texel alpha of 100/255 times the draw alpha of 0.5 is about 0.2, and at that the shape
    // must leave no mark, though black would stand out on white.
    const texture faint = texture_of(0, 0, 0, 100);
    for (const shape_drawer draw : solids) {
        EXPECT_TRUE(find_ink(painted({1, 1, 1, 0.5f}, draw, draw_kind::textured, {&faint})).empty());
    }
}

TEST_F(Primitives, ShadowsFallAlongTheLightInAShadeOfTheBackground) {
    view = {{0, 0, 12}, {0, 0, 0}};
    for (const shape_drawer draw : solids) {
        painted({1, 0, 0, 1}, draw, draw_kind::shadow);
        // The shape is 2 above the floor and its shadow centre is at (-2, -0.8), so the light
        // moves a shadow by -1 and -0.4 for each unit of height. The red draw colour must not show
        // in it.
        EXPECT_THAT(seen_at({-2, -0.8, 0}), LooksLike(204, 204, 204));
        // This point belongs to the solid itself, which a shadow draw must leave out.
        EXPECT_EQ(seen_at({0.5, 0, 2}), white_pixel);
    }
    painted({}, solids[1], draw_kind::shadow);
    const dvec3 centre{-2, -0.8, 0};
    // A unit sphere's shadow is stretched along the light to sqrt(1 + 1 + 0.16), about 1.47, and
    // keeps its radius of 1 across it. The points lie just inside and just outside: 1.38 and 1.55,
    // then 0.92 and 1.08.
    const dvec3 along = dvec3{1, 0.4, 0}.normalized();
    const dvec3 across{-along.y, along.x, 0};
    EXPECT_NE(seen_at(centre + along * 1.38), white_pixel);
    EXPECT_EQ(seen_at(centre + along * 1.55), white_pixel);
    EXPECT_NE(seen_at(centre + across * 0.92), white_pixel);
    EXPECT_EQ(seen_at(centre + across * 1.08), white_pixel);
}

TEST_F(Primitives, ABatchLeavesThePictureAsItWas) {
    view = {{1, -8, 5}, {0, 0, 1.5}};
    const texture yellow = texture_of(255, 255, 0);
    const physics_pose left{{-1, 0, 1.5}};
    const physics_pose in_front{{-0.4, -1, 1.6}};
    const physics_pose right{{1, 0.2, 1.4}};
    const physics_pose above{{0.2, 0.4, 2.6}};
    const auto shadows = [&] {
        set_color_rgba({0, 0, 0, 1});
        draw_prim_box_d(left, {1.5, 1.5, 1.5}, draw_kind::shadow);
        draw_prim_sphere_d(in_front, 0.8, draw_kind::shadow);
        set_color_rgba({1, 0, 0, 1});
        draw_prim_capsule_d(right, 1, 0.5, draw_kind::shadow);
    };
    const auto solids = [&] {
        set_color_rgba({0.2f, 0.4f, 1, 1});
        draw_prim_box_d(left, {1.5, 1.5, 1.5});
        // Half clear and in front of the box, so the picture would change if a batch drew the two
        // in another order or mixed up their colours.
        set_color_rgba({1, 0.2f, 0.2f, 0.5f});
        draw_prim_sphere_d(in_front, 0.8);
        set_color_rgba({0.2f, 1, 0.2f, 1});
        draw_prim_capsule_d(right, 1, 0.5);
        set_color_rgba({1, 1, 1, 1});
        draw_prim_sphere_d(above, 0.6, draw_kind::textured, {&yellow});
        draw_prim_hemisphere_d(right, 0.4, {0, 1, 0}, hemisphere_cap::closed);
    };

    const screen_picture one_by_one = world_with([&] {
        shadows();
        solids();
    });
    const screen_picture batched = world_with([&] {
        {
            // A batch lasts as long as this object. The inner braces end the one for the shadows
            // before the one for the solids begins.
            const solid_batch batch;
            shadows();
        }
        const solid_batch batch;
        solids();
    });
    // Two empty pictures would be equal as well, so something must have been drawn.
    EXPECT_FALSE(find_ink(one_by_one).empty());
    EXPECT_EQ(differing_pixels(one_by_one, batched), 0);
}

TEST_F(Primitives, BothPathsKeepTheSameHalfOfAJoint) {
    view = {{8, 0, 0}, {0, 0, 0}};
    // The eye is on the x axis and the poles lie in the plane across it, so the kept half and the
    // missing half appear side by side.
    const struct {
        vec3 axis;
        vec3 pole;
    } halves[] = {{{1, 0, 0}, {0, -1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}},
                  {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, -1, 0}}};
    for (const auto& half : halves) {
        const auto draw = [&] {
            set_color_id(color_blue);
            draw_prim_hemisphere_d({}, 1, half.axis, hemisphere_cap::closed);
        };
        world_with(draw);
        // Half a radius towards the pole must be covered, and the same distance the other way must
        // be bare.
        EXPECT_NE(seen_at(to_dvec3(half.pole) * 0.5), white_pixel);
        EXPECT_EQ(seen_at(to_dvec3(half.pole) * -0.5), white_pixel);

        shaders_active = true;
        clear_draw_lists();
        // With shaders active nothing reaches the window here; the shape waits in the draw list,
        // where its rotation can be read.
        EXPECT_TRUE(find_ink(world_with(draw)).empty());
        // Switched back before the ASSERT, which leaves the test at once when it fails and would
        // otherwise leave the flag set for later tests.
        shaders_active = false;
        ASSERT_EQ(draw_list().size(), 1U);
        // The third column is where the shape's own z axis ends up. The radius is 1, so it can be
        // compared with the pole without scaling.
        EXPECT_LT(vec_distance(draw_list()[0].scaled_rotation.column(2), half.pole), 1e-5);
    }
}

TEST_F(Primitives, ABumpMapDecidesWhereAShapeIsLitAndLeavesNoTrace) {
    // In a normal map, (128, 128, 255) points straight out of the surface and (255, 128, 128) lies
    // along it. The first leaves the middle fully lit, the second nearly dark.
    const texture level = texture_of(128, 128, 255);
    const texture steep = texture_of(255, 128, 128);
    const texture cyan = texture_of(0, 255, 255);
    for (const shape_drawer draw : solids) {
        const screen_picture before = painted({1, 1, 0, 1}, draw, draw_kind::textured, {&cyan});
        const auto middle = [&](const surface_textures& textures) {
            return painted({1, 1, 0, 1}, draw, draw_kind::textured, textures).at(middle_x, middle_y);
        };
        EXPECT_THAT(middle({nullptr, &level}), LooksLike(255, 255, 0));
        // Yellow times cyan leaves green. The row above has no colour texture and keeps the plain
        // yellow.
        EXPECT_THAT(middle({&cyan, &level}), LooksLike(0, 255, 0));
        EXPECT_LT(middle({&cyan, &steep}).g, 40);
        // Drawn again after the bump maps, the first picture must come back pixel for pixel, or
        // some of their state has stayed on.
        EXPECT_TRUE(painted({1, 1, 0, 1}, draw, draw_kind::textured, {&cyan}).pixels == before.pixels);
    }
}

TEST_F(Primitives, DropsAndDiscsAreRoundFromEverySide) {
    const auto drop = [] {
        set_color_id(color_red);
        begin_blood_drops();
        bind_blood_sprite();
        draw_blood_drop(raised.position, {}, 1);
        end_blood_sprites();
    };
    const auto disc = [] { solids[1](draw_kind::disc, {}); };
    for (const vec3 eye : {vec3{8, 0, 2}, vec3{-4, 4, 8}, vec3{0, 0, 10}}) {
        view.eye = eye;
        for (const screen_picture& picture : {world_with(drop), world_with(disc)}) {
            const ink_bounds ink = find_ink(picture);
            EXPECT_THAT(picture.at(middle_x, middle_y), LooksLike(255, 0, 0));
            // A shape that faces the eye is as wide as it is high from wherever it is seen. The
            // corner of its bounds is then bare, which tells a round shape from a square.
            EXPECT_NEAR(ink.right - ink.left, ink.bottom - ink.top, 2);
            EXPECT_EQ(picture.at(ink.left + 3, ink.top + 3), white_pixel);
        }
    }
}

TEST_F(Primitives, ARingIsOpenInTheMiddle) {
    view = {{0, 0, 8}, {0, 0, 0}};
    world_with([] {
        set_color_id(color_blue);
        // The ring lies around (1, 0, 0) from radius 1 to 2. The first two points below are 1.5
        // from that centre and hit it; the third, at 0.5, falls in the hole.
        draw_prim_disk({1, 0, 0}, {1, 2});
    });
    EXPECT_THAT(seen_at({2.5, 0, 0}), LooksLike(0, 0, 255));
    EXPECT_THAT(seen_at({1, -1.5, 0}), LooksLike(0, 0, 255));
    EXPECT_EQ(seen_at({1, 0.5, 0}), white_pixel);
}

TEST_F(Primitives, WindowShapesShowWhicheverWayTheyWind) {
    const screen_picture picture = overlay_with([] {
        // color_none and color_count name no colour, so the second argument is used. color_blue is
        // a real one and wins over its fallback.
        set_color_id_or(color_none, color_red);
        draw_rect_2d(0, 0, 20, 20);
        set_color_id_or(color_count, color_green);
        draw_rect_2d(40, 0, 20, 20);
        set_color_id_or(color_blue, color_green);
        draw_partial_disk_2d(100, 100,
                             {.radii = {20, 40}, .loops = 2'000'000'000, .start = 180, .sweep = -180});
    });
    EXPECT_THAT(picture.at(10, 10), LooksLike(255, 0, 0));
    EXPECT_THAT(picture.at(30, 10), LooksLike(0, 255, 0));
    EXPECT_THAT(picture.at(130, 100), LooksLike(0, 0, 255));
    EXPECT_EQ(picture.at(70, 100), white_pixel);
}

TEST_F(Primitives, AnInsetStaysInItsPlaceAndKeepsTheLightOfTheScene) {
    const auto portrait = [] {
        begin_inset_projection();
        // The bottom edge is counted down from the top of the window. The centre is therefore at
        // 10 + 32 = 42 across and 74 - 32 = 42 down.
        begin_inset_view({.left = 10, .bottom = 74, .width = 64, .height = 64}, {});
        set_color_id(color_blue);
        draw_prim_sphere_d({}, 1);
        end_inset_projection();
    };
    // Looking along +x the camera's light falls from the right; looking along -x, from the left.
    const auto right_over_left = [&](vec3 camera_target) {
        view = {{0, -4, 1}, camera_target};
        const screen_picture picture = world_with(portrait);
        const ink_bounds ink = find_ink(picture);
        EXPECT_NEAR((ink.left + ink.right) / 2, 42, 1);
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 42, 1);
        // The inset uses a camera of its own, and the scene's must be unchanged afterwards.
        EXPECT_EQ(view.eye, (vec3{0, -4, 1}));
        // Both pixels are 12 from the centre at 42, so a positive difference means that the right
        // side is the brighter one.
        return picture.at(54, 42).b - picture.at(30, 42).b;
    };
    EXPECT_GT(right_over_left({10, -4, 1}), 15);
    EXPECT_LT(right_over_left({-10, -4, 1}), -15);
}

} // namespace
} // namespace zv::test
