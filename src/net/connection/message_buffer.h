#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zv {

// The most that a packet may take, its closing line feed included. A text line has one byte less.
inline constexpr std::size_t max_message_size = 4096;

// One text line or binary packet. It owns its bytes, so its handler may reconnect or hang up.
class net_message {
public:
    net_message(std::string_view text, std::string_view payload);

    // The line with its line feed, or the head of a packet.
    std::string_view text() const { return {text_.data(), text_size_}; }

    // The words of a packet that follow its count; none for a line.
    std::span<const std::int32_t> values() const { return std::span(values_).first(value_count_); }

private:
    std::array<char, max_message_size> text_{};
    std::array<std::int32_t, max_message_size / sizeof(std::int32_t)> values_{};
    std::size_t text_size_;
    std::size_t value_count_;
};

// Collects the bytes of a stream, however it is cut up, and hands them on as whole messages.
class message_buffer {
public:
    // Where further bytes go; add() says how many did.
    std::span<char> free_space() { return std::span(bytes_).subspan(size_); }
    void add(std::size_t count) { size_ += count; }

    // Removes the first message, when it is whole.
    std::optional<net_message> take();

    // Whether take() has met bytes that can never become a message.
    bool malformed() const { return malformed_; }

    void clear();

private:
    std::optional<net_message> take_line(std::string_view bytes);
    std::optional<net_message> take_packet(std::string_view bytes);
    net_message remove(std::size_t size, std::string_view text, std::string_view payload);

    std::array<char, max_message_size> bytes_{};
    std::size_t size_ = 0;
    bool malformed_ = false;
};

} // namespace zv
