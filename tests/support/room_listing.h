#pragma once

#include <string>

namespace zv::test {

// A room as the master server lists it.
struct room_listing {
    std::string name;
    std::string description; // no DESC line when empty
    std::string mod;         // no NEWGAME line when empty
    int users = 0;
    std::string clients; // separated by tabs

    std::string lines() const {
        std::string text = "ZORVADIN 30\nSERVER 0; 10.0.0.1:20184 " + name + "\n";
        text += "INFO " + std::to_string(users) + "; 16 7\nCLIENTS 0;" + clients + "\n";
        text += mod.empty() ? "" : "NEWGAME 1;500 10 0 0 0 100 2 0 0 " + mod + "\n";
        return text + (description.empty() ? "" : "DESC 0; " + description + "\n");
    }
};

} // namespace zv::test
