/*
 * Checks how a player's colours, textures, texts, flames and ghost settings are read from lines
 * and written to files. Lines go through parse_custom or the custom_read functions into a
 * player_customs, which save_customs and load_customs carry to disk and back. Files are written
 * inside a scratch_folder, so one has to exist before a test saves.
 */
#include "game/customs/custom_lines.h"
#include "game/customs/customs_file.h"
#include "game/customs/equipment.h"
#include "game/customs/flame_params.h"
#include "support/default_flame.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <numeric>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

player_customs parsed(std::initializer_list<std::string_view> lines) {
    player_customs customs;
    for (const std::string_view line : lines) {
        EXPECT_TRUE(parse_custom(line, customs)) << line;
    }
    return customs;
}

TEST(Customs, ReadBackAsTheyWereSaved) {
    const test::scratch_folder folder;
    player_customs saved = parsed({"ITEM 0;1 2 3 4 5 6 7 8 9 10 1100 12 13 14 15 16 -17 180"});
    int first_color = 1;
    for (part_colors* colors : {&saved.force_colors, &saved.relax_colors, &saved.replay_colors,
                                &saved.body_colors, &saved.gradient_colors1, &saved.gradient_colors2}) {
        // Each array starts ten higher, at 11, 21, 31 and so on, so two that were mixed up would
        // not compare equal. In the file, ITEM shows 11 21 31 and BODCOL begins with 0 41 1 42.
        std::iota(colors->begin(), colors->end(), first_color += 10);
    }
    // The percent sign and the semicolon show that the text is neither used as a format nor cut at
    // a separator.
    saved.text = "100%s sure; really";
    saved.belt_name = "Black Belt";
    saved.trail_colors = {4, 0, 124, 2};
    saved.default_body_texture[20] = saved.default_body_bump[1] = saved.default_joint_texture[19] = true;
    saved.default_joint_bump[3] = saved.default_trail_texture[2] = saved.default_ground_texture = true;
    for (int flame = 0; flame < flames_per_player; ++flame) {
        saved.flames[flame] = test::default_flame();
        flame_set_param(saved.flames[flame], static_cast<int>(flame_slider::gravity_x), -10.0f * flame);
    }

    ASSERT_TRUE(save_customs("item.dat", saved));
    player_customs loaded;
    EXPECT_EQ(load_customs("item.dat", loaded), 0);
    EXPECT_EQ(loaded, saved);
    // The text is checked as well, because a change made to both writing and reading would pass
    // the round trip.
    const std::string text = test::file_bytes("item.dat");
    EXPECT_THAT(
        text, HasSubstr("\nITEM 0;1 11 21 31 5 6 7 8 9 10 1100 12 13 14 15 16 -17 180\nBODCOL 0;0 41 1 42 "));
    EXPECT_THAT(text, HasSubstr("\nTEXTRAIL 0; 0 0 1 0\nTEXGROUND 0; 1\nFLAME0 0; 0 100 90 "));
    EXPECT_FALSE(save_customs("no/folder/item.dat", saved));
}

TEST(Customs, SkipValuesOutOfRange) {
    // BODCOL holds pairs of part and colour: 0 9 and 3 12 are kept, while part 21, colour 200 and
    // part -1 are skipped.
    player_customs customs =
        parsed({"BODCOL 0;0 9 3 12 21 5 4 200 -1 3 x", "FORCOL 0;20 9", "ITEM 0;125 7 -1",
                "TEXBODY 0;1 1 1 1", "TEXBODY 0;1 2 0", "TRAILCOL 0;4 5 3 6"});
    EXPECT_EQ(customs.body_colors, (part_colors{9, 0, 0, 12}));
    EXPECT_EQ(customs.blood_color, 0);
    EXPECT_EQ(customs.relax_colors, part_colors{});
    // Part 20 keeps the 9 it got from FORCOL although ITEM comes later; part 19, which had no
    // colour, takes the 7.
    EXPECT_THAT(std::span(customs.force_colors).last(2), ElementsAre(7, 9));
    // The second TEXBODY line has three values, so the fourth part stays true, and a 2 counts as
    // false.
    EXPECT_THAT(std::span(customs.default_body_texture).first(4), ElementsAre(true, false, false, true));
    EXPECT_THAT(customs.trail_colors, ElementsAre(0, 0, 0, 6));

    custom_read_decal("21 5 0 0 beyond", customs);
    custom_read_decal("20 5 0 0 abcdefghijkl\n", customs);
    custom_read_sig(std::string(40, 's') + "\r\n", customs);
    // Part 21 is past the end and ignored; names are cut to 9 characters and the text to 32.
    EXPECT_EQ(customs.decal_names[20], "abcdefghi");
    EXPECT_EQ(customs.text, std::string(32, 's'));
}

TEST(Customs, CountTheLinesThatFail) {
    const test::scratch_folder folder;
    test::put_file("item.dat", "# a comment\n\nbodcol 0;1 2\nBODCOL 0 1 2\n");
    // The colour set here shows that loading starts from empty customs.
    player_customs customs{.blood_color = 3};
    EXPECT_EQ(load_customs("item.dat", customs), 3);
    EXPECT_EQ(customs, player_customs{});
    // A missing file gives no count at all, which tells it apart from a file without failures.
    EXPECT_EQ(load_customs("missing.dat", customs), std::nullopt);
}

TEST(Flame, SlidersStayWithinTheirRange) {
    const flame_settings flame = parsed({"FLAME2 0; 9999 50.9 nan -4 1"}).flames[2];
    // 9999 is held to this slider's limit of 20, 50.9 loses its fraction, nan and -4 become 0, and
    // a value not given stays 0.
    EXPECT_THAT(std::span(flame.values).first(6), ElementsAre(20, 50, 0, 0, 1, 0));
}

TEST(Flame, SlidersFollowTheirCurves) {
    const struct {
        flame_slider slider;
        float value, derived;
    } cases[] = {
        {flame_slider::timestep, 50, 0.25f},    {flame_slider::gravity_z, -100, -0.1f},
        {flame_slider::emit_amount, 30, 2.7f},  {flame_slider::emit_scale, 50, 1.5f},
        {flame_slider::target_color_g, 255, 1}, {flame_slider::sink_body_radius, 50, 0.125f},
    };
    for (const auto& each : cases) {
        flame_settings flame;
        flame_set_param(flame, static_cast<int>(each.slider), each.value);
        EXPECT_NEAR(flame_derived(flame, each.slider), each.derived, 1e-6) << static_cast<int>(each.slider);
    }
}

TEST(Equipment, IsKeptInTheAccountsFolderAndNowhereElse) {
    const test::scratch_folder folder;
    equipment_read_ghost("1 0 7\n", equipment_get());
    // The last name would turn into two dots once its bracketed tags are dropped.
    for (const char* unsafe : {"", "../up", "a/b", "a..b", "[x].[y]."}) {
        save_own_equipment(unsafe);
    }
    EXPECT_FALSE(std::filesystem::exists("custom"));

    save_own_equipment("[Clan]Ann");
    // The tag is left out of the folder's name and the rest is in lower case.
    EXPECT_EQ(test::file_bytes("custom/ann/equipment.dat"), "GHOST 0;1 0 7\n");
    equipment_get() = {.turn_ghost = 1};
    load_own_equipment("nobody");
    // An account without a file leaves the current equipment as it is.
    EXPECT_EQ(equipment_get(), equipment{.turn_ghost = 1});
    load_own_equipment("ann");
    EXPECT_EQ(equipment_get(), (equipment{1, 0, 7}));
}

} // namespace
} // namespace zv
