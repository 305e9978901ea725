/*
 * Prints messages into the chat channels and reads the stored lines back, with the on_log hooks
 * standing in for the font, the tabs and a message filter. A message is offered to the hook,
 * wrapped by pixel width and stored in its channel, which keeps the newest 128 lines; the scroll
 * view then selects the rows to show. Text from other threads waits in a queue until
 * chat_print_posted() runs. The tests at the end exercise string_ring by itself.
 */
#include "base/message_log.h"

#include "base/events.h"
#include "base/text/string_ring.h"
#include "base/text/strings.h"
#include "base/text/utf16.h"

#include <gmock/gmock.h>

#include <thread>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With 16 pixels to a unit, a line holds 34 units.
class MessageLog : public testing::Test {
protected:
    void SetUp() override {
        // A fixed width makes the wrapping depend on the number of UTF-16 units alone and not on a
        // font.
        on_log.text_width = [](std::u16string_view text) { return 16 * static_cast<int>(text.size()); };
        chat_set_wrap_limits();
    }

    static std::vector<std::string> lines(int channel = 0) {
        std::vector<std::string> texts;
        for (int n = 0; n < chat_channels[channel].count; ++n) {
            texts.push_back(local_from_utf16(chat_channels[channel].line(n).text));
        }
        return texts;
    }

    static void print_numbers(int first, int last) {
        for (int n = first; n <= last; ++n) {
            show_system_message(std::to_string(n));
        }
    }

    // The scroll offset is the index of the first visible row, counted from the oldest kept line.
    static std::string top_row() { return lines()[chat_current_view().scrollOffset()]; }
};

TEST_F(MessageLog, WrapsAtBlanksAndInsideLongWords) {
    show_system_message("the quick brown fox jumps over a sleeping dog");
    // The sentence breaks at a blank, since "sleeping" would bring 32 units to 41. A word without
    // blanks is cut after the unit that crosses the limit, hence 35 and 5.
    show_system_message(std::string(40, 'x'));
    EXPECT_THAT(lines(), ElementsAre("the quick brown fox jumps over a", "sleeping dog", std::string(35, 'x'),
                                     "xxxxx"));
}

TEST_F(MessageLog, ShortWordsWiderThanALineAreNotLost) {
    // At 200 pixels a unit, "wide" takes 800, more than a line's 34 units of 16. Such a short word
    // gets a line of its own uncut.
    on_log.text_width = [](std::u16string_view text) { return 200 * static_cast<int>(text.size()); };
    show_system_message("wide words");
    EXPECT_THAT(lines(), ElementsAre("wide", "words"));
}

TEST_F(MessageLog, UrlsChangeTheColour) {
    const struct {
        const char* text;
        msg_type type;
        int color;
    } cases[] = {
        {"see www.a.org", msg_type::user, color_msg_url},
        {"http://a.org", msg_type::system, color_msg_gamurl},
        {"http://", msg_type::server, color_msg_server},
        {"www. a.org", msg_type::player, color_msg_player},
        {"a. www.org", msg_type::whisper, color_msg_whisper},
        {"plain", msg_type::none, color_msg_notype},
    };
    for (const auto& expected : cases) {
        chat_echo(expected.text, expected.type);
        EXPECT_EQ(chat_channels[0].line(chat_line_count() - 1).color, expected.color) << expected.text;
    }
}

TEST_F(MessageLog, TheViewFollowsNewLinesUnlessScrolledBack) {
    print_numbers(1, 130);
    EXPECT_EQ(lines().size(), 128u);
    EXPECT_EQ(lines().front(), "3");
    // Lines are numbered from 0 over all that was ever printed: the ring dropped "1" and "2", so
    // the oldest left is number 2.
    EXPECT_EQ(chat_oldest_line(), 2);
    // Five rows are visible, 126 to 130.
    EXPECT_EQ(top_row(), "126");

    chat_current_view().up();
    print_numbers(131, 135);
    // Five lines fell out of the full ring, so the offset had to shrink by five to keep the same
    // text on top.
    EXPECT_EQ(top_row(), "125");

    // Unlike the system messages above, a player's message takes a scrolled view back to the end:
    // 132 to 135 and the new line.
    chat_echo("a player speaks", msg_type::player);
    EXPECT_EQ(top_row(), "132");
    chat_set_visible_lines(30);
    EXPECT_EQ(chat_current_view().visibleRows(), 20);
    chat_set_visible_lines(-3);
    EXPECT_EQ(chat_current_view().visibleRows(), 0);
}

TEST_F(MessageLog, HoverFindsTheUrlInAFullAndScrolledRing) {
    // More lines than the ring holds, so that row numbers and places in the ring no longer agree.
    print_numbers(1, 200);
    show_system_message("www.a.org");
    ChatScrollView& view = chat_current_view();
    // The URL is the newest line, in the last of five rows. Its nine units end at 144 pixels, so x
    // = 20 hits it and x = 300 below does not.
    view.mouseAt(20, view.rowY(4) + 1);
    ASSERT_TRUE(chat_hover_url());
    EXPECT_EQ(chat_selected_url_line()->text.view(), u"www.a.org");
    view.mouseAt(300, view.rowY(4) + 1);
    EXPECT_FALSE(chat_hover_url());
    EXPECT_EQ(chat_selected_url_line(), nullptr);
}

TEST_F(MessageLog, TheHookSwallowsMessagesUnlessSkipped) {
    on_log.message_offered = [](std::u16string_view text, int) { return text == u"secret"; };
    show_system_message("secret");
    EXPECT_THAT(lines(), IsEmpty());
    chat_echo_nohook("secret", msg_type::system);
    EXPECT_THAT(lines(), ElementsAre("secret"));
}

TEST_F(MessageLog, AChannelOpensOnceAndOnlyInAFreeTab) {
    EXPECT_EQ(chat_open_channel(77, "ann"), std::nullopt);
    // Text already in the tab has to be gone once a channel opens there, which the list of lines
    // below confirms.
    chat_echo_to(3, "left over", msg_type::user);
    on_log.tab_wanted = [](std::string_view) { return std::optional(3); };
    EXPECT_EQ(chat_open_channel(77, "ann"), 3);
    chat_echo_to(3, "hello", msg_type::whisper);
    // Opening the same id again returns its tab and keeps "hello".
    EXPECT_EQ(chat_open_channel(77, "ann"), 3);
    chat_set_current(3);
    chat_print_current(u"again", msg_type::whisper);
    EXPECT_THAT(lines(3), ElementsAre("hello", "again"));
    chat_set_channel_type(3, channel_type::whisper);
    EXPECT_EQ(chat_channel_type(), channel_type::whisper);
    chat_close_tab(3);
    EXPECT_EQ(chat_get_current(), 0) << "the user was left on a tab that is gone";
    EXPECT_EQ(chat_find_channel(77), std::nullopt);
}

TEST_F(MessageLog, ANewLayoutRestoresTheOpenTabsAndLeavesTheMainCaption) {
    // Being static, the list can be used by the hook without a capture.
    static std::vector<std::string> restored;
    on_log.tab_restored = [](int, std::string_view title) { restored.emplace_back(title); };
    chat_set_channel_type(0, channel_type::server);
    chat_set_channel_type(1, channel_type::room);
    chat_set_channel_name(1, "dojo");
    chat_set_channel_name(2, "closed");
    chat_relayout();
    // Channel 0 is passed over in spite of its type, and channel 2 because it has a name but no
    // type.
    EXPECT_THAT(restored, ElementsAre("dojo"));
}

TEST_F(MessageLog, OtherThreadsPostAndTheMainThreadPrints) {
    // The temporary thread is joined at the end of this statement, so the post is complete before
    // the log is checked.
    std::jthread([] { chat_post(0, "fetched", msg_type::system); }).join();
    EXPECT_THAT(lines(), IsEmpty());
    chat_print_posted();
    // The second call must find the queue empty, or the line would appear twice.
    chat_print_posted();
    EXPECT_THAT(lines(), ElementsAre("fetched"));
}

TEST(StringRing, KeepsTheNewest128) {
    string_ring ring;
    for (int n = 1; n <= 130; ++n) {
        ring.push_drop_oldest(std::to_string(n));
    }
    // Unlike push_drop_oldest(), push() refuses when the ring is full.
    EXPECT_FALSE(ring.push("one too many"));
    EXPECT_EQ(ring.get_back(0), "130");
    EXPECT_EQ(ring.pop()->view(), "3");
    EXPECT_EQ(ring.get(0), "4");
    // The pop left 127 entries, so index 127 is just past the end and reads as empty.
    EXPECT_EQ(ring.get(127), "");
    // In its places the newest two have gone round to the front.
    EXPECT_EQ(ring.place(0), "129");
    EXPECT_EQ(ring.place(1), "130");
    // "3" was stored here, and popping it blanked the place.
    EXPECT_EQ(ring.place(2), "");
    EXPECT_EQ(ring.place(3), "4");
}

TEST(StringRing, KeepsCharactersWholeUpTo255) {
    std::string letters;
    for (int n = 0; n < 300; ++n) {
        letters += "ж";
    }
    string_ring ring;
    ring.push(std::string_view(letters).substr(0, 400));
    ring.push(letters);
    // The limit counts characters, not bytes: 400 bytes are 200 letters and fit, while 300 letters
    // are cut to 255, or 510 bytes.
    EXPECT_EQ(ring.get(0), std::string_view(letters).substr(0, 400));
    EXPECT_EQ(ring.get(1), std::string_view(letters).substr(0, 510));
}

} // namespace
} // namespace zv
