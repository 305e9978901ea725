#pragma once

#include <span>
#include <string_view>

namespace zv {

enum class command_argument { none, required, optional };

enum class command_scope {
    multiplayer,
    // Works everywhere, but the help leaves it out during multiplayer.
    single_player,
    always,
};

// Whether "help" lists the command, or only "fullhelp".
enum class command_listing { full, brief };

// What a command's argument could do in the wrong hands.
enum class command_risk {
    none,
    // It starts a program, names a file to write, or drops what the user has stored: a server may not run it.
    writes,
    // It names a file or a folder to read: a server may not lead it out of the game's folders.
    reads,
    // It names a file of commands: a server may not name one that it could have sent itself.
    runs,
    // It names an option: whether a server may send files is not for that server to say.
    sets_option,
    // It is a password, or a name and a password: that is neither shown nor stored, and no server runs it.
    password,
    name_and_password,
};

// One console command. An argument that is not given reaches the handler as an empty text.
struct console_cmd {
    std::string_view name;
    std::string_view alias;
    std::string_view help;
    void (*run)(std::string_view argument);
    command_argument argument;
    command_scope scope;
    command_listing listing;
    command_risk risk = command_risk::none;
};

std::span<const console_cmd> console_cmd_table();

// Whether the command's argument holds a password.
bool holds_secret(const console_cmd& command);

// The command with this name or alias, or null. A command that holds a password is found in any case, so
// that no spelling of it passes for a line for the server.
const console_cmd* find_console_cmd(std::string_view word);

} // namespace zv
