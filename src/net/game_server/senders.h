#pragma once

#include <string_view>

// What the client says to a game server. A send that fails runs net_lost_contact.
namespace zv {

// Sends a line, given without its line feed, to the game server.
bool net_send_line(std::string_view line);

// Sends a line, given without its line feed, on a chat tab's connection: its chat room's when it is one,
// else the game server's.
bool net_send_to_tab(int tab, std::string_view line);

// Sends a command word, a blank and its argument.
void net_send_command(std::string_view command, std::string_view argument);

// Cleans the name, makes it the account name and announces it.
void net_send_nick(std::string_view name);

// Logs in with the digest of the password; nothing without a connection.
void net_send_mlogin(std::string_view name, std::string_view password);

// Hands in the stored graphics reports and says whether the player is a beginner.
void net_send_stats();

// Asks the lobby for a room; nothing without a connection.
void net_send_join(std::string_view room);

// Tells the server that the player has seen the result and wants the next match.
void net_send_ready();

enum class turn_kind { single, batched };

// Uploads a player's pending grips and joint states and marks the turn as sent.
void net_send_turn(int player, turn_kind kind);

// Tells the server that a player's batch of turns is complete.
void net_send_batch_end(int player);

// Sends a private message and remembers the recipient for the server's echo of it.
void net_send_whisper(std::string_view name, std::string_view text);

// clang-format off
// The queue.
inline void net_send_enter() { net_send_line("ENTER"); }
inline void net_send_spec() { net_send_line("SPEC"); }
inline void net_send_knockout() { net_send_line("knockout"); }
inline void net_send_rpg(std::string_view values) { net_send_command("rpg", values); }

// What a room's operators may do.
inline void net_send_specall() { net_send_line("specall"); }
inline void net_send_lockdown() { net_send_line("lockdown"); }
inline void net_send_reset() { net_send_line("reset"); }
inline void net_send_scramble() { net_send_line("scramble"); }
inline void net_send_nudge(std::string_view name) { net_send_command("nudge", name); }
inline void net_send_nudgeup(std::string_view name) { net_send_command("nudgeup", name); }
inline void net_send_nudgedown(std::string_view name) { net_send_command("nudgedown", name); }
inline void net_send_fspec(std::string_view name) { net_send_command("fspec", name); }
inline void net_send_fenter(std::string_view name) { net_send_command("fenter", name); }
inline void net_send_fknock(std::string_view name) { net_send_command("fknock", name); }
inline void net_send_mute(std::string_view name) { net_send_command("mute", name); }
inline void net_send_unmute(std::string_view name) { net_send_command("unmute", name); }
inline void net_send_kick(std::string_view name) { net_send_command("kick", name); }
inline void net_send_centerprint(std::string_view text) { net_send_command("centerprint", text); }
// clang-format on

} // namespace zv
