#include "game/bouts/bout_list.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/options.h"
#include "game/bouts/belts.h"
#include "game/state/player.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace zv {
namespace {

// Who has played more games than this is no beginner.
constexpr int max_beginner_qi = 18;

// The list that is still arriving; readers never see half of one.
struct arriving_list {
    std::array<bout_entry, max_bouts> entries;
    int count = 0;
    bool has_own_player = false;
};

arriving_list bout_list_pending;
bool own_player_listed = false;

std::optional<int> own_row() {
    const auto rows = std::span(bout_list).first(game.num_bouts);
    const auto own = std::ranges::find(rows, game.own_client_id, &bout_entry::id);
    return own == rows.end() ? std::nullopt : std::optional<int>(own - rows.begin());
}

const char* belt_label_of(const bout_player& announced) {
    const char* belt_name = belt_for_qi(announced.qi).name;
    return announced.rank > 0 ? tmp_sprintf("%s BELT, RANK %i", belt_name, announced.rank)
                              : tmp_sprintf("%s BELT, UNRANKED", belt_name);
}

void fill_row(int index, const bout_player& announced) {
    bout_list_pending.entries[index] = {announced, belt_label_of(announced)};
    bout_list_pending.count = index + 1;
    bout_list_pending.has_own_player |= announced.id == game.own_client_id;
    if (index < max_fighters && players[index].client_id == announced.id) {
        set_player_name(index, announced.name);
    }
}

void seat_fighters() {
    if (bout_list[world.num_players - 1].id != 0 && !bout_list_has_own_player()) {
        game.own_slot = no_player;
    }
    // Once the pairing is on show, the match keeps its fighters whoever comes and goes.
    if (!game.fight_name_shown) {
        for (int slot = 0; slot < world.num_players; ++slot) {
            players[slot].client_id = bout_list[slot].id;
        }
    }
}

void publish() {
    bout_list = bout_list_pending.entries;
    game.num_bouts = bout_list_pending.count;
    own_player_listed = bout_list_pending.has_own_player;
    if (const auto row = own_row()) {
        queue_position = *row - 1;
        if (bout_list[*row].qi > max_beginner_qi) {
            set_option(opt::beginner, 0);
        }
    }
    seat_fighters();
}

} // namespace

bout_player parse_bout_line(std::string_view text) {
    bout_player read;
    text_reader(text).scan(read.id, read.qi, read.rank, read.title, read.fifth_number, read.flags, read.name,
                           read.last_number);
    read.glyph = player_flag_glyph(read.flags);
    return read;
}

char player_flag_glyph(int flags) {
    constexpr std::string_view by_highest_bit = " +*#~@%";
    constexpr unsigned status_bits = 0x3f;
    return by_highest_bit[std::bit_width(static_cast<unsigned>(flags) & status_bits)];
}

bool bout_list_update(int index, const bout_player& announced) {
    const bool is_end = announced.id == end_of_bouts;
    // The end marker of a full list comes one past the last row.
    if (!is_index(index, is_end ? max_bouts + 1 : max_bouts)) {
        return false;
    }
    if (index == 0) {
        bout_list_pending = {};
        if (is_end) {
            // An empty list takes the place of the one shown; the match's fighters stay as they are.
            clear_bout_list();
        }
    }
    if (is_end && index > 0) {
        publish();
    } else {
        fill_row(index, announced);
    }
    return true;
}

bool bout_list_has_own_player() {
    return own_row().value_or(max_bouts) < world.num_players;
}

bool own_player_in_queue() {
    return own_player_listed;
}

void clear_bout_list() {
    bout_list = {};
    game.num_bouts = 0;
    own_player_listed = false;
}

} // namespace zv
