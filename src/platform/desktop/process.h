#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv {

// The absolute path of the running executable, and of its folder.
std::optional<std::string> program_path();
std::optional<std::string> program_folder();

// Starts a program, found by PATH, that lives on by itself. No shell sees the arguments, of which the
// first names the program. False, with a diagnostic, when it cannot be started.
bool start_program(const std::vector<std::string>& arguments);

// Runs a program to its end; false, without a word, when there is no such program.
bool run_program_if_installed(const std::vector<std::string>& arguments);

// Unless they already lead to a terminal, sends standard output and standard error to stdout.txt and
// stderr.txt in the working folder.
void redirect_diagnostics();

} // namespace zv
