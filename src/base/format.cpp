/*
 * Wraps the printf family for temporary text, strings of any length and diagnostics, and joins
 * integers into a bounded list.
 */
#include "base/format.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace zv {

const char* tmp_sprintf(const char* format, ...) {
    constexpr std::size_t buffer_size = 32000;
    thread_local std::array<std::array<char, buffer_size>, 2> buffers;
    thread_local unsigned calls = 0;

    // Calls take buffers 0, 1, 0 and so on, so one result can be an argument of the next call.
    auto& buffer = buffers[calls++ % buffers.size()];
    std::va_list arguments;
    va_start(arguments, format);
    if (std::vsnprintf(buffer.data(), buffer.size(), format, arguments) < 0) {
        buffer[0] = '\0';
    }
    va_end(arguments);
    return buffer.data();
}

std::string string_printf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The measuring pass used up the arguments, so they are started afresh. The size + 1 lets
    // vsnprintf put its terminator where the string already keeps one.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

void print_error(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

std::string format_int_list(std::span<const int> values, std::size_t size) {
    std::string text;
    for (const int value : values) {
        const std::string item = std::to_string(value) + ' ';
        // A value goes in whole or not at all, and the first that does not fit ends the list, even
        // if a shorter one follows.
        if (text.size() + item.size() >= size) {
            break;
        }
        text += item;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

} // namespace zv
