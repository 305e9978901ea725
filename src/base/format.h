#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The two arguments of a "%.*s" conversion, for text that is not terminated.
#define ZV_VIEW_ARGS(text) static_cast<int>(std::string_view(text).size()), std::string_view(text).data()

namespace zv {

// Formats into one of this thread's two alternating buffers, cut at 31999 characters.
// The result stays valid until the thread's next-but-one call.
[[gnu::format(printf, 1, 2)]] const char* tmp_sprintf(const char* format, ...);

// Formats into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string string_printf(const char* format, ...);

// Writes a diagnostic to standard error. The format supplies its own "\n".
[[gnu::format(printf, 1, 2)]] void print_error(const char* format, ...);

// The values with blanks between them, as many as fit a buffer of `size` bytes.
std::string format_int_list(std::span<const int> values, std::size_t size = std::string::npos);

} // namespace zv
