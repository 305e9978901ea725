#pragma once

#include "base/fixed_string.h"

#include <array>

namespace zv {

// The input lines that scripts open and clear.
class text_entry {
public:
    static constexpr int line_count = 32;
    using line = fixed_u16string<257>;

    bool is_active() const { return active_; }
    line& current_line() { return lines_.front(); }

    // Starts an entry on an empty first line.
    void activate() {
        active_ = true;
        current_line().clear();
    }

    void deactivate() { active_ = false; }

    // Ends the entry and empties every line.
    void clear() { *this = {}; }

private:
    std::array<line, line_count> lines_;
    bool active_ = false;
};

inline text_entry chat_input;

} // namespace zv
