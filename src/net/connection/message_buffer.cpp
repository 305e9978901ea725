/*
 * Cuts a byte stream into messages: bytes that start with "P_" are read as a binary packet, others
 * as a text line. The caller writes into free_space(), reports the count with add(), then calls
 * take() until it returns nothing. Nothing means that bytes are still missing or, with malformed_
 * set, that the front of the buffer can never become a message. clear() readies the buffer for a
 * new stream.
 */
#include "net/connection/message_buffer.h"

#include "base/little_endian.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view packet_prefix = "P_";
constexpr std::size_t word_size = 4;
constexpr std::size_t max_line_size = max_message_size - 1;

std::uint32_t word_at(std::string_view bytes, std::size_t offset) {
    return little_endian_value(bytes.substr(offset, word_size));
}

} // namespace

net_message::net_message(std::string_view text, std::string_view payload)
    : text_size_(text.size()), value_count_(payload.size() / word_size) {
    std::ranges::copy(text, text_.begin());
    for (std::size_t i = 0; i < value_count_; ++i) {
        values_[i] = static_cast<std::int32_t>(word_at(payload, i * word_size));
    }
}

std::optional<net_message> message_buffer::take() {
    const std::string_view bytes(bytes_.data(), size_);
    auto message = bytes.starts_with(packet_prefix) ? take_packet(bytes) : take_line(bytes);
    // A full buffer without a whole message can never be completed. For example, a packet whose
    // block ends at byte 4096 without a line feed would need byte 4097.
    if (!message && free_space().empty()) {
        malformed_ = true;
    }
    return message;
}

void message_buffer::clear() {
    size_ = 0;
    malformed_ = false;
}

std::optional<net_message> message_buffer::take_line(std::string_view bytes) {
    const std::size_t line_feed = bytes.find('\n');
    const std::string_view line = line_feed == bytes.npos ? bytes : bytes.substr(0, line_feed + 1);
    // An unfinished line is judged too, so a NUL or a 4096th byte fails at once instead of waiting
    // for a line feed.
    malformed_ = line.size() > max_line_size || line.find('\0') != line.npos;
    if (malformed_ || line_feed == bytes.npos) {
        return std::nullopt;
    }
    return remove(line.size(), line, {});
}

// A packet is a head, a NUL, a block of words whose first counts them all, and a line feed.
std::optional<net_message> message_buffer::take_packet(std::string_view bytes) {
    const std::size_t head_size = bytes.find('\0');
    const std::size_t block_start = head_size + 1;
    if (head_size == bytes.npos || bytes.size() < block_start + word_size) {
        return std::nullopt;
    }
    const std::size_t words = word_at(bytes, block_start);
    // The count includes itself, so 0 is wrong. With a block_start of 10, at most (4096 - 10) / 4
    // = 1021 words fit; a larger count must not reach the reads below.
    malformed_ = words < 1 || words > (max_message_size - block_start) / word_size;
    const std::size_t block_end = block_start + words * word_size;
    if (malformed_ || bytes.size() < block_end) {
        return std::nullopt;
    }
    // A block that happens to end in a line feed needs no second one.
    const std::size_t size = bytes[block_end - 1] == '\n' ? block_end : block_end + 1;
    if (bytes.size() < size) {
        return std::nullopt;
    }
    // The payload leaves out the count: a count of 3 gives 8 bytes, hence two values.
    return remove(size, bytes.substr(0, head_size),
                  bytes.substr(0, block_end).substr(block_start + word_size));
}

net_message message_buffer::remove(std::size_t size, std::string_view text, std::string_view payload) {
    // Both views point into bytes_, so the message has to copy them before the shift overwrites
    // them.
    net_message message(text, payload);
    std::shift_left(bytes_.begin(), bytes_.begin() + size_, size);
    size_ -= size;
    return message;
}

} // namespace zv
