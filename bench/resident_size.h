// How much of a process's memory is in RAM, shared by the benchmark and its bare floor programs.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace zv::bench {

// The VmRSS line of a status file under /proc, such as "/proc/self/status", in kilobytes.
inline long resident_kilobytes(const std::string& status_file) {
    std::ifstream status(status_file);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    throw std::runtime_error("no resident size in " + status_file);
}

} // namespace zv::bench
