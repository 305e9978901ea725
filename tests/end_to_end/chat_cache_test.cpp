/*
 * Runs the real game, draws the same chat lines with each chatcache mode and compares the
 * screenshots pixel by pixel with those of mode 0. The last comparison repeats this after the
 * resolution command has reset the video.
 */
#include "support/running_game.h"

#include <gtest/gtest.h>

namespace zv::test {
namespace {

// The game's own window is multisampled, and the fight stands behind the chat.
TEST(ChatInTheGame, LooksTheSameFromEveryCacheAndAfterAVideoReset) {
    running_game game;
    game.start_free_play();
    // Camera smoothing is off so that the view does not drift between pictures.
    game.lua("set_option('smoothcam', 0) set_option('chatcache', 0)");
    const screen_picture silent = game.screenshot();
    game.lua("for i = 1, 5 do echo(i .. ' Jumpy fighters ^02queue ^05up ' .. string.rep('W', 24)) end");
    const screen_picture direct = game.screenshot();
    // If the chat drew nothing, all the comparisons below would pass without meaning.
    ASSERT_GT(differing_pixels(direct, silent), 1000);

    for (const char* mode : {"1", "2", "3"}) {
        game.lua(std::string("set_option('chatcache', ") + mode + ")");
        EXPECT_EQ(differing_pixels(game.screenshot(), direct), 0) << mode;
    }
    game.command("resolution 960 540");
    game.wait_frames(2);
    EXPECT_EQ(differing_pixels(game.screenshot(), direct), 0);
}

} // namespace
} // namespace zv::test
