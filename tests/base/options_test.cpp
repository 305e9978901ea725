/*
 * Sets options from a command line and by name, then reads back their values, the usage text and
 * the window sides waiting for a new window. Both ways end in the same option table, but only the
 * command line marks an option as set there.
 */
#include "base/options.h"

#include "base/chat_scroll_view.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using testing::HasSubstr;

using Options = testing::Test;

TEST_F(Options, TheCommandLineSetsRowsAndNamesFiles) {
    const std::array arguments{"a.rpl", "xwidth", "800",  "-noreload", "-height", "y.zvm",
                               "b.rpl", "x.zvm",  ".zvm", "-nothing",  "",        "-hud"};
    const command_line request = read_command_line(arguments);
    // The later replay wins while mods add up in order. "y.zvm" is no number for -height and still
    // counts as a mod, and ".zvm" without a name is dropped.
    EXPECT_EQ(request.replay, "b.rpl");
    EXPECT_THAT(request.mods, testing::ElementsAre("y.zvm", "x.zvm"));
    EXPECT_EQ(option_value(opt::width), 800);
    EXPECT_EQ(option_value(opt::noreload), 2);
    EXPECT_EQ(option_value(opt::hud), 1);
    EXPECT_TRUE(option_set_on_command_line(opt::width));
    EXPECT_FALSE(option_set_on_command_line(opt::hud));
}

TEST_F(Options, TheUsageShowsWhatWasSetBeforeHelp) {
    // Reading ends at -h, so the usage shows 99999 and not the 1 after it.
    const std::array arguments{"-width", "50", "-height", "99999", "-h", "-height", "1"};
    EXPECT_TRUE(read_command_line(arguments).wants_usage);
    EXPECT_THAT(usage_text(), HasSubstr("   -width 50\n   -height 99999\n"));
    EXPECT_THAT(usage_text(), testing::EndsWith("   -chatcache 1\n   -raytracing\n"));
}

TEST_F(Options, SettingByNameRefusesWhatNeedsAVideoReset) {
    EXPECT_EQ(set_option_by_name("shaders", 1), set_option_result::needs_video_reset);
    // Names are matched with their case.
    EXPECT_EQ(set_option_by_name("Shaders", 1), set_option_result::unknown_name);
    EXPECT_FALSE(option_on(opt::shaders));

    // A side set by name waits for the next window, and until then the option keeps the window's own.
    for (const int asked : {50, 99999}) {
        EXPECT_EQ(set_option_by_name("height", asked), set_option_result::done);
        EXPECT_EQ(option_value(opt::height), 540);
        EXPECT_EQ(waiting_window_side(opt::height), asked);
    }
    EXPECT_EQ(waiting_window_side(opt::width), std::nullopt);

    // Cleared first, so that the check below can only see a change made by the option.
    chat_changed = false;
    EXPECT_EQ(set_option_by_name("chatcache", 2), set_option_result::done);
    EXPECT_EQ(option_value(opt::chatcache), 2);
    EXPECT_TRUE(chat_changed);
}

} // namespace
} // namespace zv
