#pragma once

namespace zv {

// A belt and the number of games (qi) from which it is worn. The name is a terminated text.
struct belt {
    int color;
    int min_qi;
    const char* name;
};

// The row of the belt table from which players may name their own belt.
inline constexpr int custom_belt_row = 3;

// The belt worn at a qi; white for a negative one.
const belt& belt_for_qi(int qi);

// The belt's name; empty for a negative qi.
const char* belt_name_for_qi(int qi);

// Games left to the next belt; 0 at the highest belt and for a negative qi.
int qi_to_next_belt(int qi);

// The qi from which a row of the belt table is worn; row 0 is the highest belt.
int belt_min_qi(int row);

} // namespace zv
