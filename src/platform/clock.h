#pragma once

#include <cstdint>
#include <ctime>

namespace zv {

// Milliseconds since the program started. Never goes back.
std::int64_t ticks_ms();

void sleep_ms(int milliseconds);

// The date and time where the user is.
std::tm local_time_now();

} // namespace zv
