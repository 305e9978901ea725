#pragma once

#include "base/fixed_string.h"

#include <array>
#include <optional>
#include <string_view>

namespace zv {

// A queue of up to 128 texts of up to 255 characters: the console history and the download queue.
class string_ring {
public:
    static constexpr int capacity = 128;
    static constexpr std::size_t longest_text = 255;
    // Room for the longest text in characters of up to four bytes.
    using entry = fixed_string<longest_text * 4 + 1>;

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear();

    // Adds a text; false when the ring is full.
    bool push(std::string_view text);

    // Adds a text, giving up the oldest when the ring is full.
    void push_drop_oldest(std::string_view text);

    // Takes the oldest text out.
    std::optional<entry> pop();

    // The n-th text from the oldest, and from the newest; empty when there is none.
    std::string_view get(int n) const;
    std::string_view get_back(int n) const;

    // The text at a place of the ring's storage, counted from its start rather than from the oldest text;
    // empty for a place that holds none.
    std::string_view place(int index) const;

private:
    std::array<entry, capacity> entries_;
    int oldest_ = 0;
    int count_ = 0;
};

} // namespace zv
