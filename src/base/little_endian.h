#pragma once

#include <cstdint>
#include <string_view>

namespace zv {

// The number in up to four bytes, the lowest first.
constexpr std::uint32_t little_endian_value(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

} // namespace zv
