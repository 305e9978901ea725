#pragma once

#include "base/files.h"

namespace zv {

// The record of one run of the updater, autoupdate.log: a line with a time stamp for all that it does.
class update_log {
public:
    bool is_open() const { return file_ != nullptr; }

    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

private:
    unique_file file_ = open_file("autoupdate.log", "w");
};

} // namespace zv
