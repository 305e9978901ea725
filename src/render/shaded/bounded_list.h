#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace zv {

// What one frame collects. It never allocates, and its entries stay where they are until it is cleared.
template <typename Entry, std::size_t Capacity>
class bounded_list {
public:
    // The stored copy; null when the list is full.
    Entry* push(const Entry& entry) { return count_ < Capacity ? &(entries_[count_++] = entry) : nullptr; }
    void clear() { count_ = 0; }
    std::span<const Entry> entries() const { return {entries_.data(), count_}; }

private:
    std::array<Entry, Capacity> entries_{};
    std::size_t count_ = 0;
};

} // namespace zv
