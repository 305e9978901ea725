#pragma once

#include "game/customs/player_customs.h"

#include <span>
#include <string>
#include <string_view>

namespace zv {

// Reads the text after the ';' of a customisation line into a record and marks it present.
// Values out of range are skipped or become 0.
using custom_reader = void (*)(std::string_view text, player_customs& customs);

// The reader of each line.
void custom_read_text(std::string_view text, player_customs& customs);
void custom_read_item(std::string_view text, player_customs& customs);
void custom_read_bodcol(std::string_view text, player_customs& customs);
void custom_read_gradcol1(std::string_view text, player_customs& customs);
void custom_read_gradcol2(std::string_view text, player_customs& customs);
void custom_read_forcol(std::string_view text, player_customs& customs);
void custom_read_relcol(std::string_view text, player_customs& customs);
void custom_read_repcol(std::string_view text, player_customs& customs);
void custom_read_beltname(std::string_view text, player_customs& customs);
void custom_read_trailcol(std::string_view text, player_customs& customs);
void custom_read_texbody(std::string_view text, player_customs& customs);
void custom_read_bmapbody(std::string_view text, player_customs& customs);
void custom_read_texjoint(std::string_view text, player_customs& customs);
void custom_read_bmapjoint(std::string_view text, player_customs& customs);
void custom_read_textrail(std::string_view text, player_customs& customs);
void custom_read_texground(std::string_view text, player_customs& customs);
void custom_read_flame0(std::string_view text, player_customs& customs);
void custom_read_flame1(std::string_view text, player_customs& customs);
void custom_read_flame2(std::string_view text, player_customs& customs);
void custom_read_flame3(std::string_view text, player_customs& customs);
void custom_read_flame4(std::string_view text, player_customs& customs);
void custom_read_sig(std::string_view text, player_customs& customs);
void custom_read_decal(std::string_view text, player_customs& customs);

// One line of item.dat.
struct custom_keyword {
    std::string_view keyword;
    std::string (*write)(const player_customs& customs); // the text after the ';'
    custom_reader read;
};

// The lines of item.dat, in the order in which they are written.
std::span<const custom_keyword> custom_keyword_table();

} // namespace zv
