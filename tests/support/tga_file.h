#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv::test {

// The fields of a TGA file; a new one is a single true-colour pixel without its data.
struct tga_file {
    int type = 2;
    int bits = 24;
    int width = 1;
    int height = width;
    std::vector<std::uint8_t> data;
    int map_entry_bits = 24;
    std::vector<std::uint8_t> color_map;
    std::string id;

    std::string bytes() const {
        const int entries = static_cast<int>(color_map.size()) * 8 / map_entry_bits;
        std::string file;
        for (const int value :
             {static_cast<int>(id.size()), entries > 0 ? 1 : 0, type, 0, 0, entries, entries >> 8,
              map_entry_bits, 0, 0, 0, 0, width, width >> 8, height, height >> 8, bits, 0}) {
            file += static_cast<char>(value);
        }
        return file.append(id).append(color_map.begin(), color_map.end()).append(data.begin(), data.end());
    }
};

// A file of one pixel.
inline std::string plain_tga(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return tga_file{.bits = 32, .data = {b, g, r, a}}.bytes();
}

} // namespace zv::test
