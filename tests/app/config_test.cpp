/*
 * Checks how settings survive a trip through default.cfg: a text is written there, loaded, saved
 * again and compared. Loading also sets program-wide state, so the tests look at options, window
 * size and edit_rules as well as at the saved bytes. Further tests cover which changed graphics
 * settings call for a reset and how a fullscreen mode is chosen.
 */
#include "app/config/config_store.h"

#include "app/config/setup_values.h"
#include "app/sound/sound.h"
#include "app/window/video.h"
#include "game/rules/rule_table.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Config : public testing::Test {
protected:
    // The store is gone on return, so what a test can still see is the file and the program-wide
    // state that loading has set.
    static std::string load_and_save(std::string_view file) {
        put_file("default.cfg", file);
        ConfigStore store;
        load_config_values(store, "");
        EXPECT_TRUE(save_config_values(store));
        return file_bytes("default.cfg");
    }

    scratch_folder folder;
};

TEST_F(Config, LimitsWhatItReadsAndWritesItBack) {
    // Widths of 320 and 2048 both come back as 960, so a bad width is replaced and not moved to
    // the nearest limit. In the last case, the unreadable line and the key without a value do not
    // stop the reading of the key after them.
    const std::pair<const char*, const char*> cases[] = {
        {"width \"320\"", "width \"960\""},
        {"width \"2048\"", "width \"960\""},
        {"width \"321\"\r\r", "width \"321\""},
        {"framerate \"45\"", "framerate \"30\""},
        {"framerate 60", "framerate \"60\""},
        {"backgroundclick \"-4\"", "backgroundclick \"0\""},
        {"autosave_rpl \"2\"", "autosave_rpl \"0\""},
        {"volume \"64\"", "volume \"64\""},
        {"cellshading \"kept as is\"", "cellshading \"kept as is\""},
        {"nonsense\n\x01\xff \"\nheight\nmousebuttons \"1\"", "mousebuttons \"1\""},
    };
    for (const auto& [given, saved] : cases) {
        // The line breaks on both sides make this match a whole line, not a part of a longer one.
        EXPECT_THAT(load_and_save(given), HasSubstr("\r\n" + std::string(saved) + "\r\n")) << given;
    }
    EXPECT_EQ(get_master_volume(), 0) << "the volume was saved although there is no sound";
}

TEST_F(Config, TheCommandLineWinsOverTheFile) {
    // Height is left out here, so 768 comes from the file, while 800 and 60 hold against its 1024
    // and 30.
    const char* const arguments[] = {"-width", "800", "-shaders", "1", "-framerate", "60"};
    read_command_line(arguments);
    load_and_save("width \"1024\"\nheight \"768\"\nshaders \"1\"\nframerate \"30\"\n");

    EXPECT_EQ(windowed_size().width, 800);
    EXPECT_EQ(windowed_size().height, 768);
    EXPECT_EQ(option_value(opt::shaders), 1);
    EXPECT_EQ(option_value(opt::framerate), 60);
}

TEST_F(Config, ASwitchCountedUpIsSavedAsOnAndReadBackOn) {
    const char* const arguments[] = {"-noreload", "-raytracing", "-raytracing"};
    read_command_line(arguments);
    const std::string saved = load_and_save("");
    EXPECT_THAT(saved, HasSubstr("noreload \"1\""));
    EXPECT_THAT(saved, HasSubstr("raytracing \"1\""));

    // Without this the switches would still be on from the command line, and the second load would
    // prove nothing.
    reset_options();
    load_and_save(saved);
    EXPECT_TRUE(option_on(opt::noreload));
    EXPECT_TRUE(option_on(opt::raytracing));
}

TEST_F(Config, KeepsRulesOnlyWhenAskedTo) {
    const std::string rules = "turnframes \"20,30,40\"\ngravity \"0 0 -3\"\nfracture \"1\"\nsumo \"1\"\n";
    EXPECT_THAT(load_and_save(rules), Not(HasSubstr("turnframes")));
    EXPECT_EQ(edit_rules, game_rules{});

    // Starts after the first load, so the five messages belong to the second: one for the sumo
    // line, then sumo and rpg twice.
    testing::internal::CaptureStderr();
    const std::string saved = load_and_save("rememberrules \"1\"\n" + rules);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no such key sumo\nno such key sumo\nno such key rpg\nno such key sumo\nno such key rpg\n")
        << "the file's line, then loading and saving";
    const game_rules remembered = edit_rules;
    EXPECT_EQ(remembered.turnframes_count, 3);
    EXPECT_EQ(remembered.gravity.z, -3);
    EXPECT_TRUE(remembered.has_flag(rule_flag_fracture));
    EXPECT_EQ(remembered.sumo, 0) << "sumo has no key in the file";
    EXPECT_THAT(saved, Not(HasSubstr("sumo")));
    load_and_save(saved);
    EXPECT_EQ(edit_rules, remembered);
}

TEST_F(Config, OnlyARealChangeOfTheGraphicsNeedsAReset) {
    const auto changes = [](std::string_view key, std::string_view text) {
        const auto rows = setup_gui_table();
        set_setup_value(static_cast<int>(std::ranges::find(rows, key, &setup_row::key) - rows.begin()), text);
        return take_setup_changes();
    };
    EXPECT_FALSE(changes("mousebuttons", "2"));
    EXPECT_FALSE(changes("reflection", "1"));
    EXPECT_FALSE(changes("raytracing", "1"));
    EXPECT_TRUE(changes("shaders", "1"));
    EXPECT_TRUE(changes("shaders", "0"));
    EXPECT_FALSE(get_setup_value(-1));
}

TEST(Video, FullscreenTakesTheNarrowestModeThatHoldsTheWindow) {
    // 800 is too narrow for 960, which leaves 1024 as the narrowest. No mode holds 2000, which
    // gives 1920, and with no modes the window's own width comes back.
    const video_size modes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {800, 600}};
    EXPECT_EQ(choose_fullscreen_mode(modes, {960, 540}).width, 1024);
    EXPECT_EQ(choose_fullscreen_mode(modes, {2000, 540}).width, 1920);
    EXPECT_EQ(choose_fullscreen_mode({}, {960, 540}).width, 960);
}

} // namespace
} // namespace zv::test
