#pragma once

#include <string_view>

namespace zv {

// The own account's balance, as the game server last reported it.
struct money_record {
    int zc = 0;
    int second_value = 0;
    bool received = false;
};

inline money_record money_info;

// Reads the text of a MONEY line into money_info.
void parse_money_reply(std::string_view text);

} // namespace zv
