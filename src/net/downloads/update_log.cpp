/*
 * Puts the local date and time before each message and ends it with a line break. The log must be
 * open, which `is_open` tells.
 */
#include "net/downloads/update_log.h"

#include "platform/clock.h"

#include <cstdarg>
#include <cstdio>

namespace zv {

void update_log::print(const char* format, ...) {
    constexpr int first_year = 1900;
    const std::tm now = local_time_now();
    std::fprintf(file_.get(), "%02i-%02i-%i %02i:%02i:%02i ", now.tm_mday, now.tm_mon + 1,
                 now.tm_year + first_year, now.tm_hour, now.tm_min, now.tm_sec);
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file_.get(), format, arguments);
    va_end(arguments);
    std::fputc('\n', file_.get());
    // Flushed line by line, so a crash loses nothing logged before it.
    std::fflush(file_.get());
}

} // namespace zv
