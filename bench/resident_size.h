// How much of a process's memory is in RAM, shared by the benchmark and its bare floor programs.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace zv::bench {

// The resident size of a process's folder under /proc, such as "/proc/self", in kilobytes. It is counted
// page by page: VmRSS in the status file lags behind by up to megabytes where the kernel keeps per-CPU
// counts.
inline long resident_kilobytes(const std::string& process_folder) {
    const std::string rollup = process_folder + "/smaps_rollup";
    std::ifstream status(rollup);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Rss:")) {
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    throw std::runtime_error("no resident size in " + rollup);
}

} // namespace zv::bench
