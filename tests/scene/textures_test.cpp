/*
 * Tests loading, drawing and releasing textures, mostly by putting a small TGA file in place,
 * loading it and reading back the colour of a drawn pixel. Player and script textures live in
 * shared slots that are addressed by number; a loader fills its slot and tells by a bool or the
 * slot number what came of it. Overwriting a file between two loads shows whether the second load
 * read it.
 */
#include "render/textures/named_textures.h"
#include "render/textures/player_textures.h"
#include "render/textures/texture_slots.h"
#include "scene/hud/screens.h"
#include "support/graphics_test.h"
#include "support/tga_file.h"

#include <fstream>

namespace zv::test {
namespace {

// What the process holds in memory, now or at most since the peak was last reset, in kilobytes.
long memory_held(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // A line such as VmRSS: 5120 kB, with blanks between, gives 5120: stol skips the
            // leading blanks and stops before the unit.
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

void reset_memory_peak() {
    // On Linux this sets VmHWM back to what is resident now. The temporary stream closes at the
    // end of the statement, so the write is done on return.
    std::ofstream("/proc/self/clear_refs") << "5";
}

class Textures : public graphics_test {
protected:
    screen_color color_of(const texture& picture) {
        return overlay_with([&] { picture.drawScreen(0, 0, 20, 20); }).at(5, 5);
    }
};

TEST_F(Textures, APathLosesItsCapitalsAndClanTagAndIsReadOnce) {
    put_file("custom/ann/head.tga", plain_tga(255, 0, 0));
    texture head;
    ASSERT_TRUE(head.load("custom/[Clan]Ann", "head"));
    // The file turns green but the loaded name is the same, so load succeeds without reading it
    // and red stays.
    put_file("custom/ann/head.tga", plain_tga(0, 255, 0));
    ASSERT_TRUE(head.load("custom/[Clan]Ann", "head"));
    EXPECT_THAT(color_of(head), LooksLike(255, 0, 0));

    head.makeSplit({0, 0, 1}, {1, 1, 0});
    EXPECT_THAT(overlay_with([&] { head.draw2D(0, 0); }).at(70, 5), LooksLike(255, 255, 0));
    // makeSplit has replaced the picture from the file, so the same name is read again and the
    // green of the second file shows.
    ASSERT_TRUE(head.load("custom/[Clan]Ann", "head"));
    EXPECT_THAT(color_of(head), LooksLike(0, 255, 0));

    EXPECT_FALSE(head.load("custom/bob", "head"));
    EXPECT_FALSE(head.isLoaded());
}

TEST_F(Textures, AMissingInterfacePictureIsReportedAndShowsMagenta) {
    testing::internal::CaptureStderr();
    const texture missing = texture::fromFile("data", "nothing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "failed to load texture data/nothing\n");
    EXPECT_THAT(color_of(missing), LooksLike(255, 0, 255));
}

TEST_F(Textures, AFileWithoutPixelsCostsNoPictureOfTheSizeItClaims) {
    constexpr int claimed_side = 8192;
    constexpr long allowance_kb = 8 * 1024;
    const std::string blank = tga_file{.type = 0, .width = claimed_side}.bytes();
    put_file("custom/ann/head.tga", blank);
    put_file("data/script/blank.tga", blank);

    reset_memory_peak();
    const long before = memory_held("VmRSS:");
    ASSERT_GT(before, 0);
    ASSERT_TRUE(load_body_texture(0, body_head, "custom/ann"));
    const int slot = script_textures.load("data/script/blank.tga");
    // The peak is compared rather than the present size, so a buffer that was allocated and freed
    // during loading counts too. A square picture of side 8192 at four bytes a pixel would take
    // 262144 kB, against the 8192 kB allowed.
    EXPECT_LT(memory_held("VmHWM:") - before, allowance_kb);

    const texture& head = player_textures[0].bodies[body_head];
    EXPECT_EQ(head.width(), claimed_side);
    EXPECT_THAT(color_of(head), LooksLike(255, 255, 255));
    EXPECT_THAT(color_of(*script_textures.get(slot)), LooksLike(255, 255, 255));
    script_textures.unload(slot);
}

TEST_F(Textures, AnIconIsDrawnAtItsOwnSize) {
    const ink_bounds arrow = find_ink(overlay_with([] { hud_draw_icon(texture_indicator, 100, 50); }));
    EXPECT_NEAR((arrow.left + arrow.right) / 2, 100 + named_textures[texture_indicator].picture.width() / 2,
                1);
    EXPECT_TRUE(find_ink(overlay_with([] { hud_draw_icon(-1, 100, 50); })).empty());
}

TEST_F(Textures, TheFirstRowOfAFileIsDrawnAtTheBottom) {
    // TGA stores blue first, so the first row of two pixels is red and the second blue. At a
    // height of 202 each row covers 101 lines, and 50 and 151 are their middles.
    put_file("rows.tga", tga_file{.width = 2, .data = {0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0}}.bytes());
    const texture rows = texture::fromPath("rows.tga");
    const screen_picture picture = overlay_with([&] {
        set_draw_color_rgb(1, 1, 1);
        rows.drawRect(0, 0, 100, 202);
    });
    EXPECT_THAT(picture.at(50, 50), LooksLike(0, 0, 255));
    EXPECT_THAT(picture.at(50, 151), LooksLike(255, 0, 0));
}

TEST_F(Textures, EachPlayerSlotReadsItsOwnFile) {
    const player_texture_set& slots = player_textures[1];
    const struct {
        const char* file;
        bool (*load)();
        const texture& slot;
    } loaders[] = {
        {"a/chest.tga", [] { return load_body_texture(1, body_chest, "a"); }, slots.bodies[body_chest]},
        {"a/head_bump.tga", [] { return load_body_bump_texture(1, body_head, "a"); },
         slots.body_bumps[body_head]},
        {"a/j_abs.tga", [] { return load_joint_texture(1, joint_abs, "a"); }, slots.joints[joint_abs]},
        {"a/j_neck_bump.tga", [] { return load_joint_bump_texture(1, joint_neck, "a"); },
         slots.joint_bumps[joint_neck]},
        {"a/ann/icon.tga", [] { return load_player_icon(1, "ann", "a"); }, slots.icon},
        {"a/dq.tga", [] { return load_player_dq_texture(1, "a", "dq"); }, slots.dq},
        {"a/ground.tga", [] { return load_player_ground_texture(1, "a", "ground"); }, slots.ground},
    };
    // Failing first and succeeding once the file is there ties a loader to exactly this path. load
    // has to run before isLoaded, since it is what fills the slot.
    for (const auto& [file, load, slot] : loaders) {
        EXPECT_FALSE(load()) << file;
        put_file(file, plain_tga(1, 2, 3));
        EXPECT_TRUE(load() && slot.isLoaded()) << file;
    }
    EXPECT_FALSE(load_body_texture(2, body_chest, "a"));
    EXPECT_FALSE(load_joint_texture(0, joint_count, "a"));
    EXPECT_FALSE(set_body_gradient(0, -1, {}, {}));
}

TEST_F(Textures, ScriptSlotsAreNumberedFromTheFirstFreeOne) {
    for (int slot = 0; slot < texture_slots::capacity; ++slot) {
        // A file that cannot be loaded still takes a slot, so the table fills without any
        // pictures.
        ASSERT_EQ(script_textures.load("none.tga"), slot);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(script_textures.load("none.tga"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Texture slots full\n");

    for (const int slot : {7, -1, 200}) {
        script_textures.unload(slot);
        EXPECT_EQ(script_textures.get(slot), nullptr);
    }
    EXPECT_EQ(script_textures.load("none.tga"), 7);
}

TEST_F(Textures, AVideoResetLeaksNothingAndKeepsAllButTheFightersLooks) {
    put_file("mine.tga", plain_tga(0, 0, 255));
    const int slot = script_textures.load("mine.tga");
    ASSERT_TRUE(set_player_split_colors(0, {}, {}));
    const auto interface = [] {
        draw_named_texture(texture_logo, 0, 0);
        text_draw(font_medium, 10, 200, "Again");
    };
    const screen_picture before = overlay_with(interface);

    destroy_graphics();
    // The names are probed one by one because GL has no call that lists the live ones.
    for (GLuint name = 1; name < 500; ++name) {
        EXPECT_FALSE(glIsTexture(name) || glIsList(name) || glIsFramebufferEXT(name) ||
                     glIsRenderbufferEXT(name))
            << name;
    }
    EXPECT_FALSE(set_player_split_colors(0, {}, {}));
    init_graphics();

    EXPECT_TRUE(overlay_with(interface).pixels == before.pixels);
    // The script slot keeps its number and its picture across the reset, but the split colours
    // have to be set anew.
    EXPECT_THAT(color_of(*script_textures.get(slot)), LooksLike(0, 0, 255));
    EXPECT_FALSE(player_textures[0].split.isLoaded());
}

} // namespace
} // namespace zv::test
