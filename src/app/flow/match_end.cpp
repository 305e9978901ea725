/*
 * Announces a finished match with a sound and a banner, and selects the fighter whom the result
 * concerns. The texts are put together from the world's winners and losers and the server's
 * figures for each fighter. A belt upgrade takes the whole banner; otherwise the result code
 * chooses the headline, with streak and money on the lines below.
 */
#include "app/flow/match_end.h"

#include "app/flow/game_flow.h"
#include "app/sound/match_sounds.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/bouts/belts.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"
#include "platform/clock.h"
#include "scene/hud/banner.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zv {

namespace {

constexpr int upgrade_banner_seconds = 100;
constexpr int shortest_streak = 3;

// Slot lists may hold no_player entries. They are dropped here, so the callers can index fighters
// with what is left.
std::vector<int> listed(const player_slots& slots) {
    std::vector<int> found;
    std::ranges::copy_if(slots, std::back_inserter(found), [](int slot) { return slot != no_player; });
    return found;
}

const bout_player& bout_of(int fighter) {
    return server_result.fighters[fighter].bout;
}

// The separator goes only between items: "a" and then "b" with " & " give "a & b".
void append_item(std::string& line, std::string_view separator, std::string_view item) {
    line.append(line.empty() ? "" : separator).append(item);
}

// What `describe` says of each winner.
template <typename Describe>
std::string join_winners(std::string_view separator, Describe describe) {
    std::string line;
    for (const int winner : listed(world.winners)) {
        append_item(line, separator, describe(winner));
    }
    return line;
}

void select_first(const player_slots& slots) {
    if (const std::vector<int> found = listed(slots); !found.empty()) {
        select_player_quiet(found.front());
    }
}

void report_benchmark() {
    const double seconds = static_cast<double>(ticks_ms()) / ms_per_second - world.start_time;
    // The test for a positive time also guards the division below. A match of 600 frames in 10
    // seconds prints a framerate of 60.00.
    if (option_on(opt::benchmark) && seconds > 0) {
        chat_echo(tmp_sprintf("framerate %.2f time %.2f", world.match_frame / seconds, seconds),
                  msg_type::none);
    }
}

// Qi counts the games played, so the loser may earn a belt too.
std::string upgrade_line() {
    std::string line;
    for (const player& who : fighters()) {
        // Only fighters exactly one game short of a belt are listed, and the name is looked up for
        // the count with that game added: a qi of 19 asks for the belt at 20.
        if (const int qi = bout_of(who.slot).qi; qi_to_next_belt(qi) == 1) {
            append_item(line, ",", string_printf("%s - %s BELT", who.name.c_str(), belt_name_for_qi(qi + 1)));
        }
    }
    return line;
}

std::string money_line() {
    const std::vector<int> winners = listed(world.winners);
    // The line speaks of one fighter's money and belt, so it stays empty for a shared win. This
    // test also makes the front() calls below valid.
    if (!is_multiplayer() || winners.size() != 1 || world.server_word == result_extra_too_few_turns) {
        return {};
    }
    const int qi = std::min(bout_of(winners.front()).qi, std::numeric_limits<int>::max() - 1);
    const int missing = qi_to_next_belt(qi);
    return string_printf("+%i ZC, %i games to %s Belt", players[winners.front()].customs.win_money, missing,
                         belt_name_for_qi(qi + missing + 1));
}

std::string headline() {
    // A disqualification can leave nobody as the winner, and the line would then name no one
    // before "WINS !".
    if (world.result_code == match_result_code::disqualification && world.winner() == no_player) {
        return "DRAW !";
    }
    if (world.server_word == result_extra_too_few_turns) {
        return "Match won below minimum turns.";
    }
    return join_winners(" & ", [](int winner) { return players[winner].name.str(); }) + "  WINS !";
}

// A player's stars count the matches won in a row against a queue.
std::string streak_line() {
    // One winner with a streak of 3 is enough, and then the counts of all winners are shown: 4 and
    // 1 give "STREAK 4, 1". There must also be more bouts than fighters, so two fighters need at
    // least 3 bouts.
    const auto on_a_streak = [](int winner) { return bout_of(winner).title >= shortest_streak; };
    if (!is_multiplayer() || game.num_bouts <= world.num_players ||
        std::ranges::none_of(listed(world.winners), on_a_streak)) {
        return {};
    }
    return "STREAK " + join_winners(", ", [](int winner) { return std::to_string(bout_of(winner).title); });
}

// False means that no upgrade banner was shown, also when the server reports an upgrade but no
// fighter is one game short. The caller then goes on to the ordinary banner.
bool show_upgrade() {
    if (world.server_word != result_extra_belt_upgrade) {
        return false;
    }
    select_first(world.winners);
    const std::string line = upgrade_line();
    if (!line.empty()) {
        hud_show_banner({"UPGRADED!", line}, {.seconds = upgrade_banner_seconds});
    }
    return !line.empty();
}

} // namespace

void on_match_end() {
    play_match_end_sound();
    game_end_zoom();
}

void game_end_zoom() {
    report_benchmark();
    if (show_upgrade()) {
        return;
    }
    const std::string streak = streak_line();
    const std::string money = money_line();
    // A streak takes the second line and moves the money to the third. Without one the money moves
    // up, and the third line of a win stays empty.
    const std::string& second_line = streak.empty() ? money : streak;
    switch (world.result_code) {
    case match_result_code::win:
        select_first(world.winners);
        hud_show_banner({headline(), second_line, streak.empty() ? std::string_view() : money});
        break;
    case match_result_code::draw:
        hud_show_banner({"DRAW!"}, {.color = color_orange});
        break;
    case match_result_code::disqualification:
        // Here the banner is about the fighter who was disqualified, so the loser is selected
        // while the headline below still names the winner.
        select_first(world.losers);
        hud_show_banner({"DISQUALIFIED!", headline(), second_line});
        break;
    }
}

} // namespace zv
