/*
 * Reads a few numbers at fixed places in TGA and WAV headers and compares them with limits,
 * without decoding any picture or sound. A header that ends too early yields zeros.
 */
#include "net/downloads/media_checks.h"

#include "base/little_endian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zv {
namespace {

// Where a header has a number.
struct field {
    std::size_t offset;
    std::size_t size;

    // 0 when the file ends before it.
    std::uint32_t in(std::string_view bytes) const {
        // A WAV file of 35 bytes gives 0 sample bits, since that field needs 36, and is refused.
        return bytes.size() < offset + size ? 0 : little_endian_value(bytes.substr(offset, size));
    }
};

constexpr field tga_width{12, 2};
constexpr field tga_height{14, 2};
constexpr std::uint32_t max_picture_side = 1024;

// The format chunk is the first one, after "RIFF" and the file's size.
constexpr std::size_t wav_kind_offset = 8;
constexpr field wav_format_size{16, 4};
constexpr field wav_encoding{20, 2};
constexpr field wav_channels{22, 2};
constexpr field wav_rate{24, 4};
constexpr field wav_sample_bits{34, 2};

constexpr std::uint32_t pcm_format_size = 16;
constexpr std::uint32_t pcm_encoding = 1;
constexpr std::uint32_t lowest_rate = 8000;
constexpr std::uint32_t highest_rate = 96000;

} // namespace

bool is_modest_picture(std::string_view bytes) {
    // The longer side decides: 1024 by 1024 passes, 1025 by 1 does not.
    return std::max(tga_width.in(bytes), tga_height.in(bytes)) <= max_picture_side;
}

bool is_plain_sound(std::string_view bytes) {
    // The size test comes first because it fails for files under 20 bytes; `substr` would throw on
    // one shorter than 8.
    const bool is_pcm = wav_format_size.in(bytes) >= pcm_format_size &&
                        wav_encoding.in(bytes) == pcm_encoding && bytes.starts_with("RIFF") &&
                        bytes.substr(wav_kind_offset).starts_with("WAVEfmt ");
    const std::uint32_t channels = wav_channels.in(bytes);
    const std::uint32_t rate = wav_rate.in(bytes);
    const std::uint32_t bits = wav_sample_bits.in(bytes);
    return is_pcm && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= lowest_rate &&
           rate <= highest_rate;
}

} // namespace zv
