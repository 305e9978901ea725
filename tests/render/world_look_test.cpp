/*
 * Checks how the colours, lights and fog of the world are loaded from and exported to a text file
 * with one named setting per line. Loading fills the global world_shader_settings, while the text
 * colour goes to the colour table. Each test works with files in the fixture's scratch folder.
 */
#include "render/world_look.h"

#include "base/colors.h"
#include "base/files.h"
#include "render/shaded/passes/floor_plane.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <limits>

namespace zv::test {
namespace {

class WorldLook : public testing::Test {
protected:
    scratch_folder folder;
};

TEST_F(WorldLook, AFileChangesTheSettingsThatItNamesAndNoOthers) {
    // The line with # and the one in other letter case both leave floor_color alone. A missing or
    // unreadable number counts as 0, so the bare fog_distance gives 0 and "3 -1 junk" gives (3,
    // -1, 0).
    put_file("dusk.inc", "#floor_color 0 0 0\n"
                         "Floor_Color 0 0 0\n"
                         "no_such_setting 1\n"
                         "\n"
                         "sharp_shadow 0.5\r\n"
                         "fog_distance\n"
                         "sun_light_dir 0 2 0\n"
                         "ambient_light_dir 0 0 0\n"
                         "sun_color 3 -1 junk\n"
                         "text 1 0 0 0.5");
    ASSERT_TRUE(load_world_shader("dusk.inc"));

    const world_look& look = world_shader_settings;
    EXPECT_EQ(look.floor_color, world_look{}.floor_color);
    EXPECT_TRUE(look.sharp_shadow);
    EXPECT_EQ(look.fog_distance, 0);
    // Directions are scaled to length 1, so (0, 2, 0) becomes (0, 1, 0). The zero direction below
    // stays zero, as it has no length to divide by.
    EXPECT_EQ(look.sun_light_dir, (vec3{0, 1, 0}));
    EXPECT_EQ(look.ambient_light_dir, vec3{});
    EXPECT_EQ(look.sun_color, (vec3{3, -1, 0}));
    EXPECT_EQ(color_get_rgb(color_text), (vec3{1, 0, 0}));
}

TEST_F(WorldLook, AnEndlessFogDistanceMeansNoFogAndOneThatIsNoNumberNone) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    // 1e39 is beyond the largest float, about 3.4e38, and so reads as infinite. The word must
    // match as a whole, so "infinite" gives 0.
    const struct {
        const char* line;
        float distance;
    } cases[] = {
        {"fog_distance inf", endless},    {"fog_distance +Infinity", endless},
        {"fog_distance 1e39", endless},   {"fog_distance -inf", -endless},
        {"fog_distance nan", 0},          {"fog_distance infinite", 0},
        {"fog_distance 12.5 inf", 12.5f},
    };
    for (const auto& [line, distance] : cases) {
        put_file("fog.inc", line);
        ASSERT_TRUE(load_world_shader("fog.inc"));
        EXPECT_EQ(world_shader_settings.fog_distance, distance) << line;
    }

    put_file("fog.inc", "fog_distance inf\nsun_light_dir inf 1 0\nsky_color inf 0.5 0.5");
    ASSERT_TRUE(load_world_shader("fog.inc"));
    // Unlike the fog distance, a direction or colour may not be infinite: one such part turns the
    // whole vector to zero.
    EXPECT_EQ(world_shader_settings.sun_light_dir, vec3{});
    EXPECT_EQ(world_shader_settings.sky_color, vec3{});
    EXPECT_EQ(fog_uniform().a, 0);
    ASSERT_TRUE(export_world_shader("fog.inc"));
    // Overwrites the distance, so that the endless one can only come back from the file.
    world_shader_settings.fog_distance = 1;
    ASSERT_TRUE(load_world_shader("fog.inc"));
    EXPECT_EQ(world_shader_settings.fog_distance, endless);
}

TEST_F(WorldLook, TheStartValuesAreWrittenInOrderOfId) {
    ASSERT_TRUE(export_world_shader("start.inc"));
    const auto lines = read_lines("start.inc").value();
    // Line n holds the setting with id n, for ids 0 to 33.
    ASSERT_EQ(lines.size(), 34U);
    EXPECT_EQ(lines[0], "background_color 1.00 1.00 1.00");
    EXPECT_EQ(lines[5], "fog_distance 46.00");
    EXPECT_EQ(lines[7], "sky_on 1");
    EXPECT_EQ(lines[9], "sun_light_dir 0.00 0.97 0.25");
    EXPECT_EQ(lines[25], "msg_whisper 0.10 0.10 0.50");
    EXPECT_EQ(lines[33], "msg_urlsel 1.00 0.00 1.00");
}

TEST_F(WorldLook, EverySettingSurvivesExportAndLoad) {
    std::vector<vec3> changed;
    for (int id = 0; id < world_shader_count; ++id) {
        // The values are quarters, from 0.25 to 8.5, which the two decimals in the file hold
        // exactly. The comparison uses what get_shader returns after the change, so a setting that
        // stores its value in another form can still pass.
        ASSERT_TRUE(set_background(id, {static_cast<float>(id + 1) / 4, 0, 0}));
        changed.push_back(get_shader(id).value());
    }
    ASSERT_TRUE(export_world_shader("mine.inc"));
    init_world_shader();
    ASSERT_TRUE(load_world_shader("mine.inc"));
    for (int id = 0; id < world_shader_count; ++id) {
        EXPECT_EQ(get_shader(id), changed[id]) << id;
    }
}

TEST_F(WorldLook, ReportsUnknownIdsAndFilesThatCannotBeOpened) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(get_shader(-1));
    EXPECT_FALSE(set_world_shader(34, {}));
    EXPECT_FALSE(export_world_shader("nowhere/a.inc"));
    // Makes taken.inc a folder, so that opening it as a file fails.
    put_file("taken.inc/inside", "");
    EXPECT_FALSE(export_world_shader("taken.inc"));
    EXPECT_FALSE(load_world_shader("b.inc"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "get_shader : no such id -1\n"
              "set_background : no such id 34\n"
              "Unable to open nowhere/a.inc No such file or directory\n"
              "Unable to open taken.inc Is a directory\n"
              "Unable to open b.inc");
}

} // namespace
} // namespace zv::test
