#pragma once

#include <optional>
#include <string_view>

namespace zv {

// What the message log asks of the rest of the program.
struct log_events {
    // A message is about to be printed; true swallows it.
    bool (*message_offered)(std::u16string_view text, int type) = [](std::u16string_view, int) {
        return false;
    };

    // The width in pixels of a text in the chat font, and that font's scale.
    int (*text_width)(std::u16string_view text) = [](std::u16string_view) { return 0; };
    float (*font_scale)() = [] { return 1.0f; };

    // Asks for a new tab, whose index becomes the channel; nothing when none is free.
    std::optional<int> (*tab_wanted)(std::string_view title) = [](std::string_view) {
        return std::optional<int>();
    };

    // The tabs were rebuilt, and this channel's is to be shown again under the same index.
    void (*tab_restored)(int channel, std::string_view title) = [](int, std::string_view) {};
    void (*tab_closed)(int channel) = [](int) {};
    void (*tab_renamed)(int channel, std::string_view title) = [](int, std::string_view) {};

    // A channel that is not the current one got a line.
    void (*tab_has_news)(int channel) = [](int) {};

    // The log was laid out for a new window, and whatever shows it must be drawn again.
    void (*laid_out)() = [] {};
};

inline log_events on_log;

} // namespace zv
