/*
 * Edits UTF-8 text in a toolkit field that by itself counts in bytes. Caret keys and clicks end in
 * `placeCaret`, which moves a position back to the start of its code point, while `insert` and
 * `eraseAtCaret` change the text at the caret by whole code points. Those two rely on
 * `mCaretPosition` being such a start and within `mText`, so code that moves the caret must go
 * through `placeCaret` or keep that rule itself.
 */
#include "gui/widgets/utf8_text_field.h"

#include "gui/keys.h"

#include <guichan/keyevent.hpp>
#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace gcn {

namespace {

constexpr int ctrl_a = 1;
constexpr int ctrl_e = 5;
constexpr int ctrl_u = 21;
constexpr std::size_t longest_sequence = 4;

// `insert` encodes without any check, so this filter is what keeps surrogates and values past the
// Unicode range out of the text.
bool is_encodable(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !surrogate && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

// The bytes of the code point that starts at `at`; a malformed sequence counts byte by byte.
std::size_t step_after(std::string_view text, std::size_t at) {
    // The shortest valid prefix wins: of the bytes C3 A9 the first alone is invalid and both
    // together are valid, which gives 2. At the end of the text the result is 0, so Right and
    // Delete do nothing there.
    for (std::size_t length = 1; length <= longest_sequence && at + length <= text.size(); ++length) {
        if (utf8::is_valid(text.substr(at, length))) {
            return length;
        }
    }
    return at < text.size() ? 1 : 0;
}

// The start of the code point that holds the byte.
std::size_t start_of_code_point(std::string_view text, std::size_t byte) {
    // A byte lies inside a code point if one that starts up to three bytes earlier reaches past
    // it. With a two-byte code point at 0, byte 1 looks one back, finds a step of 2 and gives 0.
    for (std::size_t back = 1; back < longest_sequence && back <= byte; ++back) {
        if (step_after(text, byte - back) > back) {
            return byte - back;
        }
    }
    return byte;
}

} // namespace

void UTF8TextField::placeCaret(std::size_t byte) {
    setCaretPosition(start_of_code_point(mText, std::min(byte, mText.size())));
}

void UTF8TextField::keyPressed(KeyEvent& event) {
    switch (event.getKey().getValue()) {
    case Key::TAB:
        // Tab is left unconsumed, so that the toolkit can still use it to move the focus.
        return;
    case Key::HOME:
    case ctrl_a:
        placeCaret(0);
        break;
    case Key::END:
    case ctrl_e:
        placeCaret(mText.size());
        break;
    case Key::ENTER:
        distributeActionEvent();
        break;
    case Key::ESCAPE:
    case ctrl_u:
        mText.clear();
        placeCaret(0);
        break;
    case Key::DELETE:
        eraseAtCaret();
        break;
    case Key::BACKSPACE:
        if (mCaretPosition > 0) {
            // One byte back may be the middle of a code point; `placeCaret` goes on to its start,
            // and the erase then removes all of it.
            placeCaret(mCaretPosition - 1);
            eraseAtCaret();
        }
        break;
    case Key::LEFT:
        // The position is unsigned, so it is raised to 1 before the subtraction; at 0 it would
        // wrap to a huge value.
        placeCaret(std::max(mCaretPosition, 1U) - 1);
        break;
    case Key::RIGHT:
        placeCaret(mCaretPosition + step_after(mText, mCaretPosition));
        break;
    default:
        if (const auto code = zv::typed_code_point(event.getKey()); code && is_encodable(*code)) {
            insert(*code);
        }
    }
    event.consume();
    fixScroll();
}

void UTF8TextField::mousePressed(MouseEvent& event) {
    TextField::mousePressed(event);
    // The toolkit places the caret by bytes, so a click can land inside a code point until this
    // corrects it.
    placeCaret(mCaretPosition);
}

void UTF8TextField::insert(char32_t code) {
    std::string encoded;
    utf8::unchecked::append(code, std::back_inserter(encoded));
    mText.insert(mCaretPosition, encoded);
    mCaretPosition += encoded.size();
}

void UTF8TextField::eraseAtCaret() {
    mText.erase(mCaretPosition, step_after(mText, mCaretPosition));
}

} // namespace gcn
