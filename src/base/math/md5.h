#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

using md5_digest = std::array<std::uint8_t, 16>;

// A digest in the making (RFC 1321).
struct md5_context {
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t byte_count = 0;
    std::array<std::uint8_t, 64> block{};
};

void md5_update(md5_context& context, std::string_view bytes);
md5_digest md5_final(md5_context context);

// A digest as 32 lower-case hexadecimal digits.
std::string md5_digest_hex(const md5_digest& digest);

// The digest of some bytes in that form.
std::string md5_string_hex(std::string_view bytes);

// The digest of a file; nothing when it cannot be read to its end.
std::optional<md5_digest> md5_file(std::string_view path);

} // namespace zv
