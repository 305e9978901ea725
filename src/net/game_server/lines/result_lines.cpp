/*
 * Stores what the server says about the outcome of a match in server_result, and sets bits in
 * received_bits to show what has arrived. WIN and WIN2 lines are both read into a verdict and then
 * share one path, while GAME and LOST lines write their totals or disqualification directly.
 * Frames, fighter numbers and positions are checked before they are stored. A verdict of
 * disqualification is handled last, because it builds on the losers and the frame just stored.
 */
#include "net/game_server/lines/handlers.h"

#include "base/checks.h"
#include "base/number_readers.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"

#include <algorithm>

namespace zv {
namespace {

// What a WIN or a WIN2 line says.
struct verdict {
    int code = 0;
    player_slots winners = nobody;
    player_slots losers = nobody;
    std::array<int, max_fighters> injuries{};
    std::array<int, max_fighters> scores{};
    std::array<dvec3, max_fighters> positions{};
    int extra = 0;
};

template <typename Value>
void read_one_per_fighter(text_reader& reader, std::array<Value, max_fighters>& values) {
    for (const player& who : fighters()) {
        reader.scan(values[who.slot]);
    }
}

// The scores as they stand on this side, held within the range of an int. They serve as the
// starting values where a line may bring none.
std::array<int, max_fighters> present_scores() {
    std::array<int, max_fighters> scores{};
    for (const player& who : fighters()) {
        scores[who.slot] = saturate_to_int(who.score);
    }
    return scores;
}

// Puts each listed fighter into its own slot; a number that is no fighter's is left out.
player_slots slots_of(const player_slots& listed) {
    // With two fighters, a WIN line that names winner 1 has it in place 0 of the list; here it
    // moves to slot 1 and slot 0 stays as in nobody. A fighter listed twice lands in the same
    // slot.
    player_slots slots = nobody;
    for (const int fighter : listed) {
        if (is_index(fighter, world.num_players)) {
            slots[fighter] = fighter;
        }
    }
    return slots;
}

dvec3 checked_position(dvec3 position) {
    return is_bounded(position) ? position : dvec3{};
}

void take_totals(const std::array<int, max_fighters>& injuries, const std::array<int, max_fighters>& scores) {
    // Both the fighters and the world get the bit, so either can be asked whether totals have
    // come.
    for (player& who : fighters()) {
        server_result.fighters[who.slot].injury = injuries[who.slot];
        server_result.fighters[who.slot].score = scores[who.slot];
        who.received_bits |= state_bit_result;
    }
    world.received_bits |= state_bit_result;
}

// Indexes without a check, so callers must pass a valid fighter: a LOST line is tested with
// is_index, and a loser from a verdict has been through slots_of.
void mark_lost(int fighter, int frame, int value) {
    server_result.fighters[fighter].dq_frame = frame;
    server_result.fighters[fighter].dq_value = value;
    players[fighter].received_bits |= state_bit_lost;
    world.received_bits |= state_bit_lost;
}

// A win by disqualification need not be preceded by a LOST line.
void disqualify_loser() {
    // Picks the highest slot among the losers, which relies on no_player being lower than any slot
    // number. With no loser listed the maximum is no_player itself and nothing is marked.
    const int loser = std::ranges::max(server_result.losers);
    if (world.num_players == max_fighters && loser != no_player &&
        std::ranges::none_of(fighters(), &player::disqualified)) {
        mark_lost(loser, server_result.frame, 1);
    }
}

void set_result_from_win(int frame, const verdict& said) {
    // Tested before anything is written, so a line with a frame out of range leaves the earlier
    // result whole.
    if (!is_server_frame(frame)) {
        return;
    }
    take_totals(said.injuries, said.scores);
    for (const player& who : fighters()) {
        server_result.fighters[who.slot].dq_pos = checked_position(said.positions[who.slot]);
        server_result.fighters[who.slot].bout = bout_list[who.slot];
    }
    server_result.code = static_cast<match_result_code>(said.code);
    server_result.winners = slots_of(said.winners);
    server_result.losers = slots_of(said.losers);
    server_result.extra = said.extra;
    server_result.frame = frame;
    server_result.decided = true;
    server_result.pending = true;
    world.result_frame = frame;
    // Must come after the losers and the frame are stored, since disqualify_loser reads both from
    // server_result.
    if (server_result.code == match_result_code::disqualification) {
        disqualify_loser();
    }
}

} // namespace

void set_result_from_game(const cmd_args& args) {
    if (!is_server_frame(args.n)) {
        return;
    }
    std::array<int, max_fighters> injuries{};
    std::array<int, max_fighters> scores = present_scores();
    text_reader reader(args.text);
    // The injuries of all fighters come first, then the scores: with two fighters, "5 7 100 200"
    // gives injuries 5 and 7 and scores 100 and 200.
    read_one_per_fighter(reader, injuries);
    read_one_per_fighter(reader, scores);
    take_totals(injuries, scores);
    server_result.final_frame = args.n;
}

void set_result_from_lost(const cmd_args& args) {
    // Starts as a number that belongs to no fighter, so that the range check below drops a line
    // that names none.
    int fighter = no_player;
    int value = 0;
    dvec3 position;
    text_reader(args.text).scan(fighter, value, position);
    if (is_index(fighter, world.num_players) && is_server_frame(args.n)) {
        mark_lost(fighter, args.n, value);
        server_result.fighters[fighter].dq_pos = checked_position(position);
    }
}

void net_line_win(const cmd_args& args) {
    // A WIN line has no scores, yet take_totals overwrites them; starting from the present ones
    // keeps them from being reset to zero.
    verdict said{.scores = present_scores()};
    dvec3 position;
    if (text_reader(args.text).scan(said.code, said.winners[0], said.losers[0], said.injuries, position,
                                    said.extra) > 0) {
        // The line gives a single position, which is used for whichever fighter is looked at
        // later.
        said.positions.fill(position);
        set_result_from_win(args.n, said);
    }
}

void net_line_win2(const cmd_args& args) {
    verdict said;
    text_reader reader(args.text);
    // Only the code is required. The rest follows in groups with one value per fighter: for two
    // fighters, two winners, two losers, two injuries, two scores and two positions, then the
    // extra number.
    if (!reader.scan_all(said.code)) {
        return;
    }
    read_one_per_fighter(reader, said.winners);
    read_one_per_fighter(reader, said.losers);
    read_one_per_fighter(reader, said.injuries);
    read_one_per_fighter(reader, said.scores);
    read_one_per_fighter(reader, said.positions);
    reader.scan(said.extra);
    set_result_from_win(args.n, said);
}

} // namespace zv
