/*
 * Renders small scenes through the whole shaded path into a real window and judges them by the
 * pixels. A test sets options and the look of the world, calls init_renderer, then draws a scene
 * and asks for the colour at a point of the world. Options, look, view and draw lists are globals
 * that the renderer reads, so the fixture sets them up and puts the options and the look back.
 * Most checks compare channels or two pictures instead of exact colours, which leaves room for
 * differences between drivers.
 */
#include "render/shaded/frame.h"

#include "base/files.h"
#include "base/options.h"
#include "render/draw_color.h"
#include "render/frame.h"
#include "render/shaded/blood_buffer.h"
#include "render/shaded/draw_list.h"
#include "render/shaded/floor_stains.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/render_targets.h"
#include "render/shaded/renderer.h"
#include "render/textures/texture.h"
#include "render/view.h"
#include "render/world_look.h"
#include "support/gl_window.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zv {

namespace {

using test::screen_color;
using testing::ElementsAre;
using testing::EndsWith;

constexpr vec3 white{1, 1, 1};
constexpr vec3 red{1, 0, 0};
constexpr vec3 green{0, 1, 0};

// Queued twice: once to be seen, and once as an occluder that darkens what is near it.
void add_ball(vec3 centre, float radius, vec3 color, const surface_textures& textures = {}) {
    set_color_vec(color);
    queue_sphere({{}, centre}, radius, draw_kind::textured, textures);
    queue_sphere({{}, centre}, radius, draw_kind::shadow);
}

// Unlike a ball, a block adds no occluder, though it still throws a sharp shadow in the sun.
void add_block(vec3 centre, vec3 half_sizes, vec3 color) {
    set_color_vec(color);
    queue_box({{}, centre}, half_sizes, draw_kind::plain);
}

// The members are built in the order of their declaration before the constructor's body runs, so
// the copies of the options and the look hold what was there before the fixture changed anything.
class ShadedFrame : public testing::Test {
protected:
    // The world starts with its own look and the effects as the program starts.
    ShadedFrame() {
        init_world_shader();
        for (const opt effect : {opt::reflection, opt::fluid, opt::softshadow, opt::ambientocclusion,
                                 opt::bumpmapping, opt::depthoffield, opt::anaglyphic, opt::bloodstains,
                                 opt::floortexture, opt::raytracing, opt::motionblur}) {
            set_option(effect, default_options[static_cast<std::size_t>(effect)].value);
        }
        set_option(opt::shaders, 1);
        view = {{0, -4, 2}, {0, 0, 0.5f}};
    }
    // GL objects can be released only while their context lives. The window is a member and is
    // destroyed after this body, so the release belongs here.
    ~ShadedFrame() override {
        release_renderer_resources();
        ati_card = false;
        look = start_look;
        option_table = start_options;
    }

    // The scene has to be queued between the start of the frame and the rendering. A GL error
    // raised anywhere up to the end of the frame fails the test that drew it.
    template <typename Scene>
    void draw(Scene queue_scene) {
        begin_frame();
        begin_shaded_frame();
        queue_scene();
        render_world_shaded();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // The pixel that shows a point of the world.
    screen_color seen_at(vec3 point) const {
        // The matrices are those left by the last draw, so a draw must come first. The pixel shows
        // whatever is nearest along that line of sight, which need not be the point itself.
        std::array<double, 16> camera{};
        std::array<double, 16> projection{};
        std::array<int, 4> viewport{};
        glGetDoublev(GL_MODELVIEW_MATRIX, camera.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        dvec3 pixel;
        gluProject(point.x, point.y, point.z, camera.data(), projection.data(), viewport.data(), &pixel.x,
                   &pixel.y, &pixel.z);
        // GL counts rows from the bottom and the window from the top: with 180 rows, GL's row 0 is
        // row 179 here.
        return window.pixel(static_cast<int>(pixel.x), viewport[3] - 1 - static_cast<int>(pixel.y));
    }

    const decltype(option_table) start_options = option_table;
    const world_look start_look = world_shader_settings;
    test::gl_window window{240, 180};
    world_look& look = world_shader_settings;
};

TEST_F(ShadedFrame, StartsWithEveryProgramAndReportsEachSetUpOnce) {
    set_option(opt::depthoffield, 1);
    set_option(opt::anaglyphic, 1);
    init_renderer();
    EXPECT_TRUE(shaders_active);
    EXPECT_EQ(render_target_count(), 5U);
    for (std::size_t row = 0; row < shader_table.size(); ++row) {
        EXPECT_TRUE(shader_programs[row]) << shader_table[row].name;
    }

    // Nothing has changed since the first call, so it adds no line to the report; the call after
    // fluid is switched off adds the second.
    init_renderer();
    set_option(opt::fluid, 0);
    init_renderer();
    EXPECT_THAT(*read_lines("data/stats.dat"), ElementsAre(EndsWith(",FLD1,SFT1,NORAYTRACER,SUCCESS"),
                                                           EndsWith(",FLD0,SFT1,NORAYTRACER,SUCCESS")));
}

TEST_F(ShadedFrame, ReleasesEveryObjectThatItMade) {
    set_option(opt::depthoffield, 1);
    set_option(opt::raytracing, 1);
    init_renderer();
    draw([] { add_ball({0, 0, 1}, 0.5f, red); });
    // Setup switches the option off before the video reset comes.
    set_option(opt::shaders, 0);
    release_renderer_resources();
    // Drivers usually hand out small names counting up from 1, so a leftover object would turn up
    // in this range.
    for (GLuint name = 1; name < 1000; ++name) {
        ASSERT_FALSE(glIsTexture(name) || glIsBuffer(name) || glIsProgram(name) || glIsShader(name) ||
                     glIsFramebufferEXT(name))
            << name;
    }
}

TEST_F(ShadedFrame, FallsBackToTheFixedPathWithoutItsRenderTargets) {
    // A width of 1048576 is far beyond the texture sizes that drivers accept, so the targets
    // cannot be made.
    set_option(opt::width, 1 << 20);
    init_renderer();
    EXPECT_FALSE(shaders_active);
    EXPECT_FALSE(option_on(opt::shaders));
    EXPECT_THAT(*read_lines("data/stats.dat"), ElementsAre(EndsWith(",FAIL")));

    // What the game calls on either path must not reach for the missing targets.
    clear_floor_stains();
    refresh_background();
    draw([] { add_ball({0, 0, 1}, 0.5f, red); });
}

// The sunshine is pure red and the ambient light grey, so on white surfaces red minus green
// measures the sun alone.
TEST_F(ShadedFrame, TheSunLightsOnlyWhatIsNotInAShadow) {
    look.sharp_shadow = true;
    look.sun_light_dir = {0.6f, 0, 0.8f};
    look.sunshine_color = {0.5f, 0, 0};
    look.ambient_color = {0.4f, 0.4f, 0.4f};
    look.floor_color = white;
    // Objects take the sun's share by the direction of the ambient light; shadows fall along the sun's.
    look.ambient_light_dir = {0, 0, 1};
    init_renderer();
    for (const int raytracing : {0, 1}) {
        set_option(opt::raytracing, raytracing);
        draw([] {
            // Shadows shift by 0.6 / 0.8 = 0.75 in x for each unit of height. The ball's centre is
            // 1 above the block's top, so its shadow there is centred at 0.25 - 0.75 = -0.5. The
            // block's own reaches the floor as far as -1 - 0.375 = -1.375.
            add_block({0, 0, 0.25f}, {1, 0.5f, 0.25f}, white);
            add_ball({0.25f, 0, 1.5f}, 0.3f, white);
        });
        const auto sunshine_at = [&](vec3 point) { return seen_at(point).r - seen_at(point).g; };
        EXPECT_GT(sunshine_at({0.6f, 0, 0.5f}), 80) << "the block in the sun";
        EXPECT_LT(sunshine_at({-0.5f, 0, 0.5f}), 10) << "the block in the shadow of the ball";
        EXPECT_GT(sunshine_at({0.4f, -0.15f, 1.7f}), 80) << "the ball";
        EXPECT_GT(sunshine_at({1.5f, -0.3f, 0}), 80) << "the floor in the sun";
        EXPECT_LT(sunshine_at({-1.2f, -0.3f, 0}), 10) << "the floor in the shadow of the block";
    }
}

TEST_F(ShadedFrame, TheSkyIsWholeFromTheZenithToTheHorizon) {
    look.sky_blend_power = 4;
    look.sunbeam_color = {};
    init_renderer();
    view = {{0, 0, 1}, {0, 0.01f, 10}};
    draw([] {});
    const screen_color zenith = seen_at({0, 0, 100});
    EXPECT_NEAR(zenith.r, 0.1 * 255, 3);
    EXPECT_NEAR(zenith.b, 0.6 * 255, 3);

    view = {{0, 0, 300}, {0, 10, 300}};
    draw([] {});
    // A level camera has the horizon in the middle of the 180 rows, so these are the ten rows just
    // above it.
    for (int y = 80; y < 90; ++y) {
        EXPECT_GT(window.pixel(120, y).r, 200) << "a gap above the horizon in row " << y;
    }

    look.sky_on = false;
    look.background_color = green;
    draw([] {});
    EXPECT_EQ(window.pixel(120, 10), (screen_color{0, 255, 0}));
}

TEST_F(ShadedFrame, TheSunHasNoSizeStraightUpAndATwinOppositeItOnTheHorizon) {
    // With the background, the sky and the beams all black, whatever is bright comes from the sun.
    look.background_color = {};
    look.sky_color = {};
    look.sunbeam_color = {};
    look.sun_color = {3, 3, 3};
    look.sky_blend_power = 100;
    init_renderer();
    const auto sky_towards_sun = [&](vec3 sun, bool sprite) {
        look.sun_light_dir = sun.normalized();
        look.sharp_shadow = sprite;
        // The background has to be made anew once the sun has moved, before the next draw.
        refresh_background();
        view = {{0, 0, 1}, vec3{0, 0, 1} + sun};
        draw([] {});
        return window.picture().pixels;
    };
    // sharp_shadow switches the sun's sprite. Straight up the sprite adds nothing and the pictures
    // agree to the pixel; a little to the side they differ.
    EXPECT_EQ(sky_towards_sun({0, 0, 1}, true), sky_towards_sun({0, 0, 1}, false));
    EXPECT_NE(sky_towards_sun({0, 0.1f, 1}, true), sky_towards_sun({0, 0.1f, 1}, false));

    // The sun stands about one degree above the horizon in the north while the camera looks south.
    // At a distance of 100 that is some 1.7 above the eye's height of 1, close to the point looked
    // at below.
    look.sun_light_dir = {0, std::cos(0.017f), std::sin(0.017f)};
    refresh_background();
    view = {{0, 0, 1}, {0, -10, 1}};
    draw([] {});
    EXPECT_GT(seen_at({0, -100, 2.75f}).r, 100) << "the twin";
}

TEST_F(ShadedFrame, TheFloorEndsAtTheFarPlane) {
    look.floor_color = green;
    // Without fog or reflection the floor keeps its pure colour right up to the edge, so it can be
    // compared exactly.
    look.fog_distance = std::numeric_limits<float>::infinity();
    set_option(opt::reflection, 0);
    init_renderer();
    view = {{0, 0, 300}, {0, 10, 300}};
    draw([] {});
    // The far plane is measured along the level line of sight, so the height of 300 does not
    // count: the floor is there at 950 and gone at 1100.
    EXPECT_EQ(seen_at({0, 950, 0}), (screen_color{0, 255, 0}));
    EXPECT_EQ(seen_at({0, 1100, 0}).g, 0);
}

TEST_F(ShadedFrame, TheFloorMirrorsWhatStandsOnItButNotWhatIsSunkInIt) {
    look.floor_color = {0.3f, 0.3f, 0.3f};
    init_renderer();
    draw([] {
        add_ball({0, 0, 0.6f}, 0.3f, red);
        add_ball({1.5f, 0, -0.6f}, 0.3f, red);
        add_blood_particle({-1.5f, 0, 0.6f}, {}, 0.2f);
    });
    const auto redness_at = [&](vec3 point) { return seen_at(point).r - seen_at(point).g; };
    // A mirror image lies as far below the floor as its object stands above it, so the line of
    // sight to -0.6 meets the floor where the ball at 0.6 is reflected.
    EXPECT_GT(redness_at({0, 0, -0.6f}), 15);
    EXPECT_GT(redness_at({-1.5f, 0, -0.6f}), 15) << "the drop";
    // The floor hides the sunken ball itself, and the next check makes sure that its image is not
    // raised to 0.6 above the floor.
    EXPECT_EQ(redness_at({1.5f, 0, -0.6f}), 0);
    EXPECT_EQ(redness_at({1.5f, 0, 0.6f}), 0);
}

TEST_F(ShadedFrame, AGhostShowsOnlyOnceItHasLeftItsBody) {
    init_renderer();
    // The ghost is a half transparent red copy of the green block, moved towards the eye by the
    // lead. At 0.001 it must not tint the block at all, and at 0.02 it must.
    const auto front_with_ghost_ahead_by = [&](float lead) {
        draw([&] {
            add_block({0, 0, 1}, {0.5f, 0.5f, 0.5f}, green);
            draw_color = with_alpha(red, 0.5f);
            queue_box({{}, {0, -lead, 1}}, {0.5f, 0.5f, 0.5f}, draw_kind::plain);
        });
        return seen_at({0, -0.5f, 1});
    };
    EXPECT_EQ(front_with_ghost_ahead_by(0.001f).r, 0);
    EXPECT_GT(front_with_ghost_ahead_by(0.02f).r, 50);
}

TEST_F(ShadedFrame, NearObjectsShadeAndReflectEachOther) {
    // The point lies on the white ball, on the side turned both to the eye and to the neighbour.
    // The balls touch, as their centres are 1 apart and their radii 0.5.
    const vec3 facing_neighbour{0.12f, -0.38f, 1.12f};
    const auto pixel_with = [&](std::optional<vec3> neighbour_color) {
        draw([&] {
            add_ball({-0.2f, 0, 1}, 0.5f, white);
            if (neighbour_color) {
                add_ball({0.8f, 0, 1}, 0.5f, *neighbour_color);
            }
        });
        return seen_at(facing_neighbour);
    };
    init_renderer();
    EXPECT_LT(pixel_with(red).g, pixel_with({}).g - 3);
    // Without rays the neighbour only darkens, whatever its colour; with them its colour shows in
    // the reflection.
    EXPECT_EQ(pixel_with(red), pixel_with(green));
    set_option(opt::raytracing, 1);
    EXPECT_GT(pixel_with(red).r, pixel_with(green).r + 5);
}

TEST_F(ShadedFrame, ObjectsKeepTheirOwnShadeOverTheMirrorOnlyWhenRaysHaveShapesToMeet) {
    init_renderer();
    set_option(opt::raytracing, 1);
    const auto hemisphere_with = [&](bool shape_far_away) {
        draw([&] {
            set_color_vec(red);
            queue_object(Matrix3{{1, 0, 0, 0, 1, 0, 0, 0, 1}}, {{}, {0, 0, 1}}, 0.5f, draw_kind::plain, {});
            if (shape_far_away) {
                // Too far off to affect the pixel, this ball only keeps the list of ray shapes
                // from being empty.
                add_ball({40, 40, 1}, 0.3f, green);
            }
        });
        return seen_at({0, -0.3f, 1.4f});
    };
    const auto redness = [](screen_color pixel) { return pixel.r - pixel.g; };
    // A hemisphere has no shape for rays to meet: alone it is a mirror of the floor and the sky.
    EXPECT_LT(redness(hemisphere_with(false)), 10);
    EXPECT_GT(redness(hemisphere_with(true)), 100);
}

TEST_F(ShadedFrame, BumpsTurnTheLightAndKeepThePicture) {
    look.ambient_light_dir = {1, 0, 0};
    texture picture;
    picture.makeSplit(green, green);
    // Facing the eye, the west half of the globe leans east and the east half west.
    texture bumps;
    // A channel of 1 means +1, 0.5 means 0 and 0 means -1, so the halves hold normals that point
    // along plus and minus u.
    bumps.makeSplit({1, 0.5f, 0.5f}, {0, 0.5f, 0.5f});
    init_renderer();
    const surface_textures textures{&picture, &bumps};
    const auto expect_bumps = [&] {
        const screen_color west = seen_at({-0.2f, -0.9f, 1.4f});
        EXPECT_GT(west.g, seen_at({0.2f, -0.9f, 1.4f}).g + 100);
        // Red stays 0 because the bumps change only the light, and the picture is green all over.
        EXPECT_EQ(west.r, 0);
    };
    draw([&] { add_ball({0, 0, 1}, 1, white, textures); });
    expect_bumps();
    // However a hemisphere is turned, its texture stays where it would be on the whole ball.
    const Matrix3 pole_to_the_eye{{1, 0, 0, 0, 0, -1, 0, 1, 0}};
    draw([&] { queue_object(pole_to_the_eye, {{}, {0, 0, 1}}, 1, draw_kind::textured, textures); });
    expect_bumps();
}

// The first five drops each open a stream. With none elsewhere the two near drops stay strangers;
// with four elsewhere the last is the sixth and joins its nearest, 0.6 away.
TEST_F(ShadedFrame, DropsOfOneStreamFlowTogether) {
    init_renderer();
    const auto is_bridged = [&](int drops_elsewhere) {
        draw([&] {
            set_color_vec(red);
            add_blood_particle({-0.3f, 0, 1}, {}, 0.2f);
            for (int i = 1; i <= drops_elsewhere; ++i) {
                add_blood_particle({100.0f * static_cast<float>(i), 0, 1}, {}, 0.2f);
            }
            add_blood_particle({0.3f, 0, 1}, {}, 0.2f);
        });
        EXPECT_EQ(seen_at({0.3f, 0, 1}).g, 0);
        // The drops end at -0.1 and 0.1, so the middle shows the background unless they are
        // bridged.
        return seen_at({0, 0, 1}).g == 0;
    };
    EXPECT_FALSE(is_bridged(0));
    EXPECT_TRUE(is_bridged(4));
}

TEST_F(ShadedFrame, StainsStayUntilClearedAndAbsurdOnesAreIgnored) {
    init_renderer();
    const auto is_stained = [&](vec3 place) {
        // Nothing is queued here, so a stain that shows has been kept by the floor from an earlier
        // call.
        draw([] {});
        return seen_at(place).g == 0;
    };
    const float not_a_number = std::numeric_limits<float>::quiet_NaN();
    stain_floor({}, {}, 1e6f, red);
    stain_floor({}, {}, not_a_number, red);
    stain_floor({1e30f, not_a_number, 0}, {}, 0.1f, red);
    stain_floor({}, {not_a_number, 0, 0}, 0.1f, red);
    EXPECT_FALSE(is_stained({}));

    const vec3 place{-0.5f, 0.3f, 0};
    stain_floor(place, {0, 0, -1}, 0.2f, red);
    EXPECT_TRUE(is_stained(place));
    // Asked twice on purpose: the second frame must still have the stain.
    EXPECT_TRUE(is_stained(place));
    EXPECT_FALSE(is_stained(-place));
    clear_floor_stains();
    // A fresh stain elsewhere makes sure that painting after the clear does not bring the old one
    // back.
    stain_floor(-place, {0, 0, -1}, 0.01f, red);
    EXPECT_FALSE(is_stained(place));
}

TEST_F(ShadedFrame, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    set_option(opt::depthoffield, 1);
    init_renderer();
    // Copies of the window are larger than the window on some cards.
    ati_card = true;
    update_screen_copy_size();
    // The next power of two above the window's 180 rows.
    EXPECT_EQ(screen_copy_height, 256);
    view = {{0, 0, 10}, {0, 5, 10}};
    const auto blurred_pixels_at = [&](float distance) {
        const auto scene = [&] {
            // Each block is 1 deep on either side of its centre, so the front faces stand exactly
            // at the distance asked for. They meet at x = 0 in the middle of the view.
            add_block({-50, distance + 1, 10}, {50, 1, 50}, red);
            add_block({50, distance + 1, 10}, {50, 1, 50}, green);
        };
        draw(scene);
        // A pixel with both red and green can only come from blurring across the seam; the limits
        // below ask for a strip two pixels wide over all 180 rows.
        return std::ranges::count_if(window.picture().pixels,
                                     [](screen_color pixel) { return pixel.r > 10 && pixel.g > 10; });
    };
    // The lens focuses at a depth of 0.97, which with the near plane at 0.1 is 10 / 3 away, wherever the
    // camera looks.
    EXPECT_EQ(blurred_pixels_at(10.0f / 3), 0);
    EXPECT_GE(blurred_pixels_at(5), 2 * 180);
    EXPECT_GE(blurred_pixels_at(2), 2 * 180);
    EXPECT_GE(blurred_pixels_at(15), 2 * 180);
}

} // namespace
} // namespace zv
