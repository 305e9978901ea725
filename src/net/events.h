#pragma once

#include <string_view>

namespace zv {

// What the game server's lines ask of the rest of the program.
struct net_events {
    // A game server has been reached and the opening lines are sent.
    void (*server_connected)() = [] {};
    // The server starts a match: what the last one left in the scene has to go.
    void (*match_announced)() = [] {};
    // A player's turn has arrived.
    void (*player_ready)() = [] {};
    // The server wants a console line run. It is a stranger's line: run it restricted.
    void (*command_received)(std::string_view line) = [](std::string_view) {};
    // The server wants a text shown in the middle of the screen.
    void (*banner_received)(std::string_view text) = [](std::string_view) {};
    // The server has an announcement for the scripts.
    void (*announcement_received)(int kind, std::string_view text) = [](int, std::string_view) {};
};

inline net_events on_net;

} // namespace zv
