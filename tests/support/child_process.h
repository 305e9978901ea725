#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zv::test {

// A program started by a test. It is ended when the object goes, or the test itself dies.
class child_process {
public:
    // `environment` holds NAME=value additions. Both output streams go to the file `output`.
    child_process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                  const std::filesystem::path& output);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    pid_t id() const { return id_; }

    // The exit code once the program has ended; 128 + the signal when one ended it.
    std::optional<int> exit_code();

    // Waits for the end; throws when it does not come.
    int wait();

private:
    pid_t id_;
    std::optional<int> exit_code_;
};

struct program_result {
    int exit_code;
    std::string output;
};

// Runs a program to its end.
program_result run_program(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment = {});

} // namespace zv::test
