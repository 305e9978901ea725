#pragma once

#include "render/textures/texture.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Numbered textures that outlive a video reset.
class texture_slots {
public:
    static constexpr int capacity = 128;

    // Loads the file into the first free slot and gives its number; reports that none is free and gives 0.
    int load(std::string_view path);
    // Null for a free slot and for a number that is no slot.
    const texture* get(int slot) const;
    void unload(int slot);
    // Frees every slot.
    void clear();

    // Let go of the pictures before the context goes, and read them again into the new one.
    void release();
    void reload();

private:
    struct entry {
        std::string path;
        texture picture;
    };

    std::array<std::optional<entry>, capacity> entries_;
};

// The textures that scripts load.
inline texture_slots script_textures;

} // namespace zv
