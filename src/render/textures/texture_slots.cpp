/*
 * Keeps the path beside the picture in each taken slot, so that pictures can be dropped and read
 * again while their numbers stay the same.
 */
#include "render/textures/texture_slots.h"

#include "base/checks.h"
#include "base/format.h"

#include <algorithm>

namespace zv {

int texture_slots::load(std::string_view path) {
    // The lowest free number goes first: with 0 to 4 taken and 2 unloaded, the next load gives 2.
    const auto free_slot = std::ranges::find_if(entries_, [](const auto& slot) { return !slot; });
    if (free_slot == entries_.end()) {
        print_error("Texture slots full\n");
        return 0;
    }
    *free_slot = entry{std::string(path), texture::fromPath(path)};
    return static_cast<int>(free_slot - entries_.begin());
}

// The pointer leads into the array; release and reload keep it valid, unload and clear do not.
const texture* texture_slots::get(int slot) const {
    return is_index_of(slot, entries_) && entries_[slot] ? &entries_[slot]->picture : nullptr;
}

void texture_slots::unload(int slot) {
    if (is_index_of(slot, entries_)) {
        entries_[slot].reset();
    }
}

void texture_slots::clear() {
    entries_ = {};
}

void texture_slots::release() {
    for (auto& slot : entries_) {
        if (slot) {
            slot->picture.release();
        }
    }
}

void texture_slots::reload() {
    for (auto& slot : entries_) {
        if (slot) {
            slot->picture = texture::fromPath(slot->path);
        }
    }
}

} // namespace zv
