#include "platform/desktop/process.h"

#include "base/format.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {

// The caller's part in a child's life: it waits until the program has ended, or only until it has started.
enum class supervision { until_end, until_start };

[[noreturn]] void report_errno_and_exit(int report) {
    const int error = errno;
    _exit(write(report, &error, sizeof error) < 0 ? 2 : 1);
}

// Runs in a child of a threaded process, so it may neither allocate nor lock.
[[noreturn]] void become_program(char* const* argv, supervision how, int report) {
    if (how == supervision::until_start) {
        // The program is left to a grandchild, which init adopts and reaps.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            report_errno_and_exit(report);
        }
        if (grandchild > 0) {
            _exit(0);
        }
    }
    signal(SIGPIPE, SIG_DFL);
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
    execvp(argv[0], argv);
    report_errno_and_exit(report);
}

// The errno that a child sends, or 0 when the pipe closes because its program has started.
int read_report(int report) {
    int error = 0;
    while (read(report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    return error;
}

// Returns 0, or the errno that kept the program from starting.
int launch(std::vector<std::string> arguments, supervision how) {
    if (arguments.empty()) {
        return EINVAL;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return errno;
    }
    const pid_t child = fork();
    if (child == 0) {
        become_program(argv.data(), how, report[1]);
    }
    const int fork_error = errno;
    close(report[1]);
    const int error = child < 0 ? fork_error : read_report(report[0]);
    close(report[0]);
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return error;
}

// A stream whose file cannot be made stays where it was.
void redirect(std::FILE* stream, const char* path) {
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return;
    }
    std::fflush(stream);
    if (file != fileno(stream)) {
        dup2(file, fileno(stream));
        close(file);
    }
}

} // namespace

std::optional<std::string> program_path() {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> program_folder() {
    const std::optional<std::string> path = program_path();
    if (!path) {
        return std::nullopt;
    }
    return std::filesystem::path(*path).parent_path();
}

bool start_program(const std::vector<std::string>& arguments) {
    const int error = launch(arguments, supervision::until_start);
    if (error != 0) {
        print_error("Unable to start %s: %s\n", arguments.empty() ? "" : arguments.front().c_str(),
                    std::generic_category().message(error).c_str());
    }
    return error == 0;
}

bool run_program_if_installed(const std::vector<std::string>& arguments) {
    return launch(arguments, supervision::until_end) == 0;
}

void redirect_diagnostics() {
    if (!isatty(STDOUT_FILENO) && !isatty(STDERR_FILENO)) {
        redirect(stdout, "stdout.txt");
        redirect(stderr, "stderr.txt");
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    }
}

} // namespace zv
