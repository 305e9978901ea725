/*
 * Computes MD5 digests of byte strings and files. Bytes pass one by one through add_byte, which
 * collects them in a 64-byte block and lets digest_block fold each full block into the state.
 * md5_final sends its padding the same way, so the last block is digested by the same path, and
 * then reads the digest out of the state.
 */
#include "base/math/md5.h"

#include "base/files.h"
#include "base/format.h"

#include <bit>
#include <cmath>

namespace zv {

namespace {

constexpr int step_count = 64;
constexpr int steps_per_round = 16;
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The RFC defines the constant of step i as the first 32 bits of the fraction |sin(i + 1)|.
const std::array<std::uint32_t, step_count>& step_constants() {
    static const auto constants = [] {
        std::array<std::uint32_t, step_count> table{};
        for (int i = 0; i < step_count; ++i) {
            // For i = 0, sin(1) is about 0.84147, and times 2^32 that is cut to 0xd76aa478.
            table[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        }
        return table;
    }();
    return constants;
}

std::uint32_t word_of(const md5_context& context, int index) {
    // The index wraps at 16, so callers may pass any formula of the step: step 20 asks for 5 * 20
    // + 1 = 101, which is word 5.
    const std::uint8_t* bytes = &context.block[4 * (index % steps_per_round)];
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The round's mix of three state words, plus the word of the block that this step takes in.
std::uint32_t mix(const md5_context& context, int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / steps_per_round) {
    case 0:
        return ((b & c) | (~b & d)) + word_of(context, step);
    case 1:
        return ((d & b) | (~d & c)) + word_of(context, 5 * step + 1);
    case 2:
        return (b ^ c ^ d) + word_of(context, 3 * step + 5);
    default:
        return (c ^ (b | ~d)) + word_of(context, 7 * step);
    }
}

void digest_block(md5_context& context) {
    const auto& constants = step_constants();
    std::array words = context.state;
    for (int step = 0; step < step_count; ++step) {
        // These are copies, so the assignment to words below still works from the old values.
        const auto [a, b, c, d] = words;
        const std::uint32_t sum = a + mix(context, step, b, c, d) + constants[step];
        words = {d, b + std::rotl(sum, rotations[step / steps_per_round][step % 4]), b, c};
    }
    // The words are added to the state from before the block, which chains each block to those
    // before it.
    for (std::size_t i = 0; i < words.size(); ++i) {
        context.state[i] += words[i];
    }
}

void add_byte(md5_context& context, std::uint8_t byte) {
    // The byte count also serves as the write position: byte 64 lands at index 0 again, over a
    // block already digested.
    context.block[context.byte_count++ % context.block.size()] = byte;
    if (context.byte_count % context.block.size() == 0) {
        digest_block(context);
    }
}

md5_digest md5_of(std::string_view bytes) {
    md5_context context;
    md5_update(context, bytes);
    return md5_final(context);
}

} // namespace

void md5_update(md5_context& context, std::string_view bytes) {
    for (const char byte : bytes) {
        add_byte(context, byte);
    }
}

// The context comes by value, so the caller's own stays unpadded and can take more bytes.
md5_digest md5_final(md5_context context) {
    constexpr std::uint8_t end_mark = 0x80;
    // Taken before the padding, because add_byte counts the padding bytes too.
    const std::uint64_t bit_count = context.byte_count * 8;
    add_byte(context, end_mark);
    // Stops 8 bytes short of a full block, leaving room for the length. A message of 3 bytes gets
    // the mark and 52 zeros, reaching 56; one of 56 bytes runs on to 120 and takes a second block.
    while ((context.byte_count + sizeof bit_count) % context.block.size() != 0) {
        add_byte(context, 0);
    }
    for (std::size_t i = 0; i < sizeof bit_count; ++i) {
        add_byte(context, static_cast<std::uint8_t>(bit_count >> 8 * i));
    }

    md5_digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Each state word gives four bytes, lowest first: digest byte 5 is bits 8 to 15 of word 1.
        digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> 8 * (i % 4));
    }
    return digest;
}

std::string md5_digest_hex(const md5_digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += string_printf("%02x", byte);
    }
    return text;
}

std::string md5_string_hex(std::string_view bytes) {
    return md5_digest_hex(md5_of(bytes));
}

std::optional<md5_digest> md5_file(std::string_view path) {
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) {
        return std::nullopt;
    }
    return md5_of(*bytes);
}

} // namespace zv
