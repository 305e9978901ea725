/*
 * Starts a program with fork and exec and follows it by polling. exit_code() asks without blocking
 * and keeps the answer; wait() and the destructor repeat that question through eventually().
 */
#include "support/child_process.h"

#include "support/scratch_folder.h"
#include "support/wait.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {

namespace {

constexpr int signal_exit_base = 128;
constexpr int cannot_start_exit_code = 127;

} // namespace

child_process::child_process(const std::vector<std::string>& command,
                             const std::vector<std::string>& environment,
                             const std::filesystem::path& output) {
    // env takes the NAME=value words first, then finds the command through PATH: "A=1", "prog"
    // runs prog with A set.
    std::vector<std::string> words = {"/usr/bin/env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must not change until execv. All allocation is done
    // before the fork, since a child forked from a threaded process may not rely on the heap.
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The descriptors opened here close at execv, while the copies that dup2 makes stay open.
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execv(arguments.front(), arguments.data());
        // Leaves without the exit handlers and stdio buffers copied from the parent.
        _exit(cannot_start_exit_code);
    }
}

child_process::~child_process() {
    // A program already waited for gets no signal, as its id may belong to another process by now.
    if (exit_code()) {
        return;
    }
    kill(id_, SIGTERM);
    if (!eventually([this] { return exit_code().has_value(); })) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

std::optional<int> child_process::exit_code() {
    // waitpid gives 0 while the program runs and reports its end just once, so the status is
    // stored. An end by SIGKILL, signal 9, becomes 137.
    if (int status = 0; !exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : signal_exit_base + WTERMSIG(status);
    }
    return exit_code_;
}

int child_process::wait() {
    if (!eventually([this] { return exit_code().has_value(); })) {
        throw std::runtime_error("a program does not end");
    }
    return *exit_code_;
}

program_result run_program(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    // The process id keeps test programs that run side by side from sharing a file.
    const auto output = std::filesystem::temp_directory_path() / ("zorvadin-out-" + std::to_string(getpid()));
    const int exit_code = child_process(command, environment, output).wait();
    program_result result{exit_code, file_bytes(output)};
    std::filesystem::remove(output);
    return result;
}

} // namespace zv::test
