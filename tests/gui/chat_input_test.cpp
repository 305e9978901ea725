/*
 * Types into the chat bar and works its tabs, then checks the text field, the message log, the
 * line history and the tab buttons. A submitted line runs as a command, enters the history and
 * hides the input field, so the bar has to be toggled before the next line is typed.
 */
#include "app/console/history.h"
#include "base/events.h"
#include "base/message_log.h"
#include "gui/gui_fixture.h"

#include <guichan/widgets/button.hpp>

namespace zv::test {
namespace {

class ChatBar : public GuiTest {
protected:
    ChatBar() { gui_root->toggleDisplay(display_id::chat_bar); }

    int right_edge(const std::string& id) { return widget(id).getX() + widget(id).getWidth(); }
};

TEST_F(ChatBar, SendsALineInAnyLanguageAndIgnoresSpecialKeys) {
    type(u"/echo Бе");
    // Pressed in the middle of a word, so that anything these keys inserted would split it.
    for (const SDLKey key : {SDLK_F1, SDLK_LALT, SDLK_PAGEUP}) {
        press(key);
    }
    type(u"г é");
    gui_root->submit(display_id::chat_bar);

    EXPECT_THAT(take_messages(), testing::Contains("Бег é"));
    EXPECT_EQ(history_get_back(0), "/echo Бег é");
    EXPECT_EQ(text_of("chatinput"), "");
    EXPECT_FALSE(widget("chatinput").isVisible());
}

TEST_F(ChatBar, UpAndDownWalkTheHistoryFromTheNewestLine) {
    for (const char* line : {"/echo 1", "/echo 2", "/echo 3"}) {
        history_add(line);
    }
    // The third step reaches the oldest line. The second SDLK_DOWN in a row at "/echo 3" stays
    // there and is not counted, as the next SDLK_UP goes straight to "/echo 2".
    const std::pair<SDLKey, const char*> steps[] = {
        {SDLK_UP, "/echo 3"},   {SDLK_UP, "/echo 2"},   {SDLK_UP, "/echo 1"}, {SDLK_DOWN, "/echo 2"},
        {SDLK_DOWN, "/echo 3"}, {SDLK_DOWN, "/echo 3"}, {SDLK_UP, "/echo 2"}};
    for (const auto& [key, shown] : steps) {
        press(key);
        EXPECT_EQ(text_of("chatinput"), shown);
    }

    // Typing goes on at the end of the recalled line, so "/echo 2" becomes "/echo 22" and is
    // stored as the newest.
    type(u"2");
    gui_root->submit(display_id::chat_bar);
    gui_root->toggleDisplay(display_id::chat_bar);
    press(SDLK_UP);
    EXPECT_EQ(text_of("chatinput"), "/echo 22");
}

TEST_F(ChatBar, TabsSelectAndCloseTheirChannels) {
    // Links the log's event to the bar, so a closed channel takes its tab along.
    on_log.tab_closed = [](int channel) { gui_root->closeChatTab(channel); };
    for (const int tab : {1, 2, 3}) {
        ASSERT_EQ(gui_root->openChatTab("room"), tab);
    }
    EXPECT_FALSE(widget("close0").isVisible());

    // A marked tab has another font until it is selected.
    gui_root->markChatTab(3);
    EXPECT_NE(widget("tab3").getFont(), widget("tab1").getFont());
    click("tab3");
    EXPECT_EQ(chat_get_current(), 3);
    EXPECT_EQ(widget("tab3").getFont(), widget("tab1").getFont());
    EXPECT_TRUE(widget("chatinput").isFocused());

    const int second_place = widget("tab2").getX();
    click("close2");
    // Tab 3 moves into the gap but keeps its number, and 2 is free for the next tab.
    EXPECT_EQ(widget("tab3").getX(), second_place);
    EXPECT_EQ(gui_root->openChatTab("again"), 2);
}

TEST_F(ChatBar, ALongTitleIsCutBeforeALetterThatWouldNotFit) {
    std::string title;
    // Each letter takes two bytes in UTF-8, so 17 of them make 34 bytes, two more than the 32 that
    // fit.
    for (int letter = 0; letter < 17; ++letter) {
        title += "ж";
    }
    ASSERT_EQ(gui_root->openChatTab(title), 1);
    EXPECT_EQ(widget<gcn::Button>("tab1").getCaption(), title.substr(0, 32) + "    ");

    // With the "a" in front, a cut at 32 bytes would split a letter. 15 letters stay, which is 31
    // bytes in all.
    gui_root->setTabTitle(display_id::chat_bar, 1, "a" + title);
    EXPECT_EQ(widget<gcn::Button>("tab1").getCaption(), "a" + title.substr(0, 30) + "    ")
        << "half a letter is no letter";
}

TEST_F(ChatBar, EightTabsFitTheBarAndThereIsNoNinth) {
    // Tab 0 is there from the start, so this opens 1 to 7, each with a title of wide letters that
    // has to be cut.
    for (int tab = 1; tab < chat_channel_count; ++tab) {
        ASSERT_EQ(gui_root->openChatTab(std::string(100, 'W')), tab);
    }
    EXPECT_EQ(gui_root->openChatTab("ninth"), -1);
    EXPECT_LE(right_edge("close7"), widget("close7").getParent()->getWidth());
}

} // namespace
} // namespace zv::test
