// What the sounds and the pictures share: repeatable chance, a few curves and the files they become.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace zv::make_data {

inline constexpr float pi = std::numbers::pi_v<float>;

// Random numbers that are the same in every build; the standard distributions do not promise that.
class dice {
public:
    explicit dice(unsigned seed) : engine_(seed) {}

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(engine_() >> 8) / (1 << 24);
    }

private:
    std::mt19937 engine_;
};

// 0 up to `from`, 1 from `to` on, and an S-curve between them.
inline float ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Appends the lowest bytes of a number, least significant first.
inline void put_number(std::string& bytes, std::uint32_t number, int byte_count) {
    for (int i = 0; i < byte_count; ++i) {
        bytes += static_cast<char>(number >> (8 * i));
    }
}

struct data_file {
    // Inside the game folder.
    std::string path;
    std::string bytes;
};

std::vector<data_file> make_sounds();
std::vector<data_file> make_pictures();

} // namespace zv::make_data
