#pragma once

#include <string>
#include <vector>

// Lines that a scripted game server says.
namespace zv::test {

// A whole bout list. The players' client ids count from 1.
inline std::string bout_lines(const std::vector<std::string>& names) {
    std::string lines;
    for (std::size_t row = 0; row < names.size(); ++row) {
        lines += "BOUT " + std::to_string(row) + "; " + std::to_string(row + 1) + " 120 4 0 0 0 " +
                 names[row] + " 0\n";
    }
    return lines + "BOUT " + std::to_string(names.size()) + "; -1 0 0 0 0 0 END 0\n";
}

// A match of two fighters in turns of 10 frames.
struct match_offer {
    int reaction_seconds = 600;
    bool batched = false;
    std::string mod = "classic";

    std::string line() const {
        return "NEWGAME 1;30 10 " + std::to_string(reaction_seconds) + " 0 0 100 3 0 0 " + mod +
               " 0 0 100 0 0 0 1 " + (batched ? "1" : "0") + " 2\n";
    }
};

} // namespace zv::test
