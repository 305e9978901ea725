/*
 * Scans two numbers into the shared money_info and marks it received.
 */
#include "game/bouts/money.h"

#include "base/number_readers.h"

namespace zv {

void parse_money_reply(std::string_view text) {
    text_reader(text).scan(money_info.zc, money_info.second_value);
    money_info.received = true;
}

} // namespace zv
