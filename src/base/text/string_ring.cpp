/*
 * Keeps the texts in a circular array, where `oldest_` is the slot of the first text and `count_`
 * tells how many slots after it, wrapping at the end, are in use.
 */
#include "base/text/string_ring.h"

#include "base/checks.h"
#include "base/text/utf16.h"

namespace zv {

void string_ring::clear() {
    oldest_ = 0;
    count_ = 0;
}

bool string_ring::push(std::string_view text) {
    if (count_ == capacity) {
        return false;
    }
    // With `oldest_` 126 and `count_` 3, the text goes to slot 129 % 128 = 1.
    entries_[(oldest_ + count_++) % capacity] = first_utf8_characters(text, longest_text);
    return true;
}

void string_ring::push_drop_oldest(std::string_view text) {
    if (count_ == capacity) {
        pop();
    }
    push(text);
}

std::optional<string_ring::entry> string_ring::pop() {
    if (empty()) {
        return std::nullopt;
    }
    // Copied out, since the slot may be overwritten once it is released.
    const entry text = get(0);
    oldest_ = (oldest_ + 1) % capacity;
    --count_;
    return text;
}

std::string_view string_ring::get(int n) const {
    return is_index(n, count_) ? entries_[(oldest_ + n) % capacity].view() : "";
}

std::string_view string_ring::get_back(int n) const {
    return is_index(n, count_) ? get(count_ - 1 - n) : "";
}

std::string_view string_ring::place(int index) const {
    // Adding `capacity` keeps the distance from the oldest text from going negative.
    const bool held = is_index(index, capacity) && (index - oldest_ + capacity) % capacity < count_;
    return held ? entries_[index].view() : "";
}

} // namespace zv
