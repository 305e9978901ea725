/*
 * Checks that the chat looks the same, pixel for pixel, whether it is drawn directly or through
 * one of three caches. chat_in chooses a mode, runs chat_cache_update and returns the picture that
 * chat_cache_draw gives, while shown draws without an update. The global flag chat_changed tells
 * the update that a cache is out of date. Each test runs in two window sizes.
 */
#include "scene/text/chat_cache.h"

#include "base/message_log.h"
#include "base/options.h"
#include "render/fixed/flat_shapes.h"
#include "scene/hud/chat_view.h"
#include "support/graphics_test.h"

namespace zv::test {
namespace {

constexpr chat_cache_mode cached_modes[] = {chat_cache_mode::screen_copies, chat_cache_mode::surface,
                                            chat_cache_mode::framebuffer};

struct window_size {
    int width;
    int height;
};

class ChatCache : public graphics_test, public testing::WithParamInterface<window_size> {
protected:
    ChatCache() : graphics_test(GetParam().width, GetParam().height) {
        chat_set_visible_lines(20);
        for (int line = 0; line < 6; ++line) {
            // The texts bring in colour codes, a letter outside ASCII and very wide lines.
            chat_echo("Jumpy gypsy fighters queue_up, ^02with colour ^33and é", msg_type::system);
            chat_echo(std::string(45, 'W'), msg_type::player);
        }
        chat_set_visible_lines(20);
    }

    // Over a backdrop, which a cache that is not clear around its text would hide.
    screen_picture chat_in(chat_cache_mode mode) {
        set_option(opt::chatcache, static_cast<int>(mode));
        // Makes sure that the mode was really taken; under another mode the comparison would prove
        // nothing.
        EXPECT_EQ(current_chat_cache_mode(), mode);
        chat_cache_update();
        return shown();
    }

    screen_picture shown() {
        return overlay_with([] {
            set_draw_color_rgb(0.3f, 0.8f, 0.5f);
            // Large enough to cover both window sizes.
            draw_rect_2d(0, 0, 2000, 2000);
            chat_cache_draw();
        });
    }
};

TEST_P(ChatCache, EveryModeShowsTheSameText) {
    const screen_picture direct = chat_in(chat_cache_mode::direct);
    for (const chat_cache_mode mode : cached_modes) {
        EXPECT_EQ(differing_pixels(chat_in(mode), direct), 0) << static_cast<int>(mode);
    }
    chat_clear_all();
    // Proves that the text was visible in the first place, since blank pictures would also have
    // been equal.
    EXPECT_GT(differing_pixels(chat_in(chat_cache_mode::direct), direct), 1000);
}

TEST_P(ChatCache, IsDrawnAgainOnlyWhenTheChatChanges) {
    for (const chat_cache_mode mode : cached_modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        const screen_picture before = chat_in(mode);
        chat_echo("One more line", msg_type::user);
        // Clearing the flag by hand hides the new line from the cache, which must go on showing
        // the old picture. Setting it again below brings the line in, and the update then clears
        // the flag itself.
        chat_changed = false;
        EXPECT_EQ(differing_pixels(chat_in(mode), before), 0);

        chat_changed = true;
        const screen_picture after = chat_in(mode);
        EXPECT_FALSE(chat_changed);
        EXPECT_EQ(differing_pixels(after, chat_in(chat_cache_mode::direct)), 0);
    }
}

// Only the cache in use holds its storage, so one chosen since the last update has nothing to show yet.
TEST_P(ChatCache, AModeChosenBeforeItsFirstUpdateDrawsTheChatDirectly) {
    const screen_picture direct = chat_in(chat_cache_mode::direct);
    // Puts the framebuffer cache in use, so that neither mode in the loop has storage when it is
    // chosen.
    chat_in(chat_cache_mode::framebuffer);
    for (const chat_cache_mode mode : {chat_cache_mode::surface, chat_cache_mode::screen_copies}) {
        set_option(opt::chatcache, static_cast<int>(mode));
        EXPECT_EQ(differing_pixels(shown(), direct), 0) << static_cast<int>(mode);
        EXPECT_EQ(differing_pixels(chat_in(mode), direct), 0) << static_cast<int>(mode);
    }
}

TEST_P(ChatCache, NothingIsDrawnWithoutTheOptionChat) {
    set_option(opt::chat, 0);
    EXPECT_TRUE(find_ink(overlay_with([] { hud_draw_chat(chat_margin, text_blend::on); })).empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatCache, testing::Values(window_size{640, 480}, window_size{1024, 768}));

} // namespace
} // namespace zv::test
