#pragma once

#include <string_view>

// The console commands over servers, rooms, accounts and buddies. Windows call them too.

namespace zv {

// Joins a room through the lobby server.
void join_room(std::string_view room);

// Connects the current chat tab to a chat room.
void cmd_chat(std::string_view room);

// "host:port" connects to a game server.
void cmd_connect(std::string_view address);

// Connects to the game server that was used last, or else to the game host.
void cmd_reconnect();

// The server list: print it, fetch it again, look for players in it.
void cmd_list();
void cmd_refresh();
void cmd_search(std::string_view pattern);

// Fetches a player's looks in the background.
void cmd_download(std::string_view name);

void cmd_add_buddy(std::string_view name);
void cmd_remove_buddy(std::string_view name);
void cmd_list_buddies();

// "name password" logs in on the game server.
void cmd_login(std::string_view text);
void cmd_remember_me();
void cmd_forget_me();

// "name text" whispers to a player.
void cmd_whisper(std::string_view text);

// Requests to the game server; they do nothing outside a multiplayer game.
void cmd_emote(std::string_view text);
void cmd_spec();
void cmd_enter();
void cmd_pass(std::string_view password);
void cmd_rpg(std::string_view values);
void cmd_op(std::string_view name);
void cmd_deop(std::string_view name);
void cmd_kick(std::string_view name);
void cmd_mute(std::string_view name);
void cmd_unmute(std::string_view name);
void cmd_nudge(std::string_view name_and_place);
void cmd_nudgeup(std::string_view name);
void cmd_nudgedown(std::string_view name);
void cmd_fspec(std::string_view name);
void cmd_fenter(std::string_view name);
void cmd_fknock(std::string_view name);
void cmd_specall();
void cmd_scramble();
void cmd_lockdown();
void cmd_knockout();

} // namespace zv
