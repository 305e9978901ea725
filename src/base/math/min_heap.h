/*
 * Implements a binary heap in a fixed array, where no parent has a larger key than its children,
 * so the smallest is at index 0. Pushing lets an entry rise from the end, and popping lets the
 * last entry sink from the top. Entries with equal keys come out in no set order.
 */
#pragma once

#include <array>
#include <utility>

namespace zv {

// Hands out up to 512 payloads in the order of their keys, smallest first. Never allocates.
template <typename Payload>
class FloatMinHeap {
public:
    static constexpr int capacity = 512;

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }

    // A full heap ignores the entry.
    void push(float key, Payload payload) {
        if (count_ == capacity) {
            return;
        }
        int index = count_++;
        entries_[index] = {key, payload};
        while (index > 0 && key < entries_[parent_of(index)].key) {
            std::swap(entries_[index], entries_[parent_of(index)]);
            index = parent_of(index);
        }
    }

    // The heap must not be empty.
    Payload pop() {
        const Payload smallest = entries_[0].payload;
        // The last entry fills the gap and sinks: popping from keys 3, 5, 4 leaves 4, 5.
        entries_[0] = entries_[--count_];
        int index = 0;
        for (int child = smaller_child(0); child < count_ && entries_[index].key > entries_[child].key;
             child = smaller_child(index)) {
            std::swap(entries_[index], entries_[child]);
            index = child;
        }
        return smallest;
    }

private:
    struct entry {
        float key;
        Payload payload;
    };

    static int parent_of(int index) { return (index - 1) / 2; }

    int smaller_child(int index) const {
        const int left = 2 * index + 1;
        const int right = left + 1;
        // Without a right child this gives the left index, which may lie past the end; pop checks
        // it against count_.
        return right < count_ && entries_[right].key < entries_[left].key ? right : left;
    }

    std::array<entry, capacity> entries_;
    int count_ = 0;
};

} // namespace zv
