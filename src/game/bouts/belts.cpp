/*
 * Maps a number of games to a row of one table that runs from the highest threshold down.
 * find_belt takes the first row whose min_qi is reached, so the order of the rows decides the
 * result.
 */
#include "game/bouts/belts.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

constexpr int black = 7;
constexpr int brown = 19;
constexpr int blue = 4;
constexpr int green = 10;
constexpr int orange = 16;
constexpr int yellow = 9;
constexpr int white = 8;

constexpr auto belt_table = std::to_array<belt>({
    {black, 1000000, "Elite"},
    {black, 100000, "One"},
    {black, 50000, "God"},
    {black, 20000, "Custom"},
    {black, 15000, "Master"},
    {black, 10000, "10th Dan Black"},
    {black, 9000, "9th Dan Black"},
    {black, 8000, "8th Dan Black"},
    {black, 7000, "7th Dan Black"},
    {black, 6000, "6th Dan Black"},
    {black, 5000, "5th Dan Black"},
    {black, 4000, "4th Dan Black"},
    {black, 3000, "3rd Dan Black"},
    {black, 2000, "2nd Dan Black"},
    {black, 1000, "Black"},
    {brown, 500, "Brown"},
    {blue, 200, "Blue"},
    {green, 100, "Green"},
    {orange, 50, "Orange"},
    {yellow, 20, "Yellow"},
    {white, 0, "White"},
});

auto find_belt(int qi) {
    return std::ranges::find_if(belt_table, [qi](const belt& row) { return row.min_qi <= qi; });
}

} // namespace

const belt& belt_for_qi(int qi) {
    // The clamp makes the White row, at 0, match at the latest; without it a negative qi would
    // dereference the end iterator.
    return *find_belt(std::max(qi, 0));
}

const char* belt_name_for_qi(int qi) {
    return qi < 0 ? "" : belt_for_qi(qi).name;
}

int qi_to_next_belt(int qi) {
    const auto row = find_belt(qi);
    if (row == belt_table.begin() || row == belt_table.end()) {
        return 0;
    }
    // With 130 games the row is Green and the one before it Blue, at 200, so 70 are left.
    return std::prev(row)->min_qi - qi;
}

int belt_min_qi(int row) {
    return belt_table[row].min_qi;
}

} // namespace zv
