/*
 * Tests the UTF-8 text field on its own, handing key events straight to it with no GUI around. A
 * table gives the text before and after a run of keys, with a bar for the caret, and a second test
 * places the caret by byte. Caret positions are byte offsets that have to fall between characters.
 */
#include "gui/widgets/utf8_text_field.h"

#include "gui/keys.h"

#include <gtest/gtest.h>
#include <guichan/keyevent.hpp>

#include <vector>

namespace zv {
namespace {

using gcn::Key;

bool press(gcn::UTF8TextField& field, int key) {
    // No modifier is reported as held, so the Ctrl cases depend on the control characters
    // themselves: 1 for A, 5 for E and 21 for U.
    gcn::KeyEvent event(&field, false, false, false, false, gcn::KeyEvent::PRESSED, false, key);
    field.keyPressed(event);
    return event.isConsumed();
}

TEST(Utf8TextField, EditsWholeCodePoints) {
    struct edit {
        const char* what;
        std::string before; // '|' marks the caret
        std::vector<int> keys;
        std::string after;
    };
    // Б and Ё have the code points 1041 and 1025, which fall among guichan's numbers for special
    // keys, so they pass through key_for_code_point first. In the cases with cut or stray bytes,
    // each byte that belongs to no whole character counts as a character of its own: one Backspace
    // after E2 82 removes just the 82.
    const edit edits[] = {
        {"one to four bytes", "|", {'a', 0xE9, 0x20AC, 0x1F44A}, "aé€👊|"},
        {"insert in the middle", "é|€", {'x'}, "éx|€"},
        {"backspace", "aé|€", {Key::BACKSPACE}, "a|€"},
        {"left, then delete", "日|本", {Key::LEFT, Key::DELETE}, "|本"},
        {"right", "|👊a", {Key::RIGHT}, "👊|a"},
        {"the start holds", "|é", {Key::LEFT, Key::BACKSPACE}, "|é"},
        {"the end holds", "é|", {Key::RIGHT, Key::DELETE}, "é|"},
        {"home and end", "a|b", {Key::HOME, '1', Key::END, '2'}, "1ab2|"},
        {"ctrl-a and ctrl-e", "a|b", {1, '1', 5, '2'}, "1ab2|"},
        {"escape", "a|b", {Key::ESCAPE}, "|"},
        {"ctrl-u", "a|b", {21}, "|"},
        {"special keys",
         "a|",
         {Key::UP, Key::F1, Key::LEFT_ALT, Key::LEFT_SHIFT, Key::ENTER, Key::TAB, 2},
         "a|"},
        {"letters that share their numbers",
         "|",
         {key_for_code_point(U'Б'), key_for_code_point(U'Ё')},
         "БЁ|"},
        {"no code points", "|", {0xD800, 0xDFFF, 0xFFFE, 0xFFFF, 0x110000}, "|"},
        {"a cut sequence, backwards", "a\xE2\x82|", {Key::BACKSPACE}, "a\xE2|"},
        {"a cut sequence, forwards", "|\xE2\x82", {Key::RIGHT, Key::DELETE}, "\xE2|"},
        {"a stray byte after a letter", "é\x80|", {Key::LEFT}, "é|\x80"},
    };
    for (const edit& edit : edits) {
        // The bar's byte offset is also the caret's once the bar is erased, as the text before it
        // does not change.
        const std::size_t caret = edit.before.find('|');
        gcn::UTF8TextField field(std::string(edit.before).erase(caret, 1));
        field.setCaretPosition(caret);
        for (const int key : edit.keys) {
            // Tab is left unconsumed; the other keys in the table are consumed even where they
            // change nothing.
            EXPECT_EQ(press(field, key), key != Key::TAB) << edit.what;
        }
        // Puts the bar back at the caret, so one comparison covers both the text and the position.
        EXPECT_EQ(std::string(field.getText()).insert(field.getCaretPosition(), "|"), edit.after)
            << edit.what;
    }
}

TEST(Utf8TextField, CaretIsNeverPlacedInsideACharacter) {
    gcn::UTF8TextField field("a€b");
    // The euro sign fills bytes 1 to 3, so 2 and 3 fall back to its start at 1. The text is 5
    // bytes long, and 99 is brought down to 5.
    for (const auto& [byte, caret] : {std::pair{1U, 1U}, {2U, 1U}, {3U, 1U}, {4U, 4U}, {99U, 5U}}) {
        field.placeCaret(byte);
        EXPECT_EQ(field.getCaretPosition(), caret) << byte;
    }
}

} // namespace
} // namespace zv
