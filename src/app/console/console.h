#pragma once

#include <string_view>

namespace zv {

// Lines from a server run restricted: they start no program, and choose no file to write or path to read.
enum class console_mode { trusted, restricted };

// Runs one command line, without its slash. False when it is no command or was refused.
bool console_exec(std::string_view text, console_mode mode = console_mode::trusted);

// Runs every line of a file, echoing each.
void console_exec_file(std::string_view path, console_mode mode = console_mode::trusted);

// A line of a command's output: into the file that the command was redirected to, else into the log.
void console_print(std::string_view text);

// Whether the running command's output goes to a file, and the mode that it runs in.
bool console_is_redirected();
console_mode current_console_mode();

// The line, with or without its slash, as it may be shown and stored: cut before any password.
std::string_view without_secret(std::string_view line);

// Whether a typed line, slash and all, carries a password: it is cut when stored, and never sent on as it is.
bool holds_password(std::string_view line);

// A line typed into the chat bar: a console command, a command for the server, or chat.
void chat_send_input(int channel, std::string_view text);

} // namespace zv
