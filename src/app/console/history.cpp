/*
 * Keeps the typed lines in one ring in memory and copies them to and from history.log. Typed and
 * loaded lines both enter through history_add, which skips empty ones and cuts passwords. Saving
 * writes from the oldest to the newest and loading adds in the same order, so the order survives.
 */
#include "app/console/history.h"

#include "app/console/console.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text/string_ring.h"
#include "base/text/strings.h"
#include "base/text/utf16.h"

namespace zv {

namespace {

constexpr std::string_view history_file = "history.log";

string_ring console_history;

void report_failure() {
    print_error("failed to open history.log\n");
}

} // namespace

void history_add(std::string_view line) {
    if (!line.empty()) {
        // Chat that merely begins with the word "pass" is kept whole.
        console_history.push_drop_oldest(holds_password(line) ? without_secret(line) : line);
    }
}

std::string history_get_back(int n) {
    return std::string(console_history.get_back(n));
}

std::string history_get(int n) {
    return std::string(console_history.get(n));
}

int history_count() {
    return console_history.count();
}

void history_load() {
    // Cleared before the read, so a file that can't be read leaves the history empty.
    console_history.clear();
    const auto lines = read_lines(history_file);
    if (!lines) {
        report_failure();
        return;
    }
    // A line longer than an entry holds is read as several entries.
    for (std::string_view line : *lines) {
        while (!line.empty()) {
            const std::string_view piece = first_utf8_characters(line, string_ring::longest_text);
            history_add(str_trim(piece));
            // Advances by the untrimmed piece; the trimmed length would read some blanks twice.
            line.remove_prefix(piece.size());
        }
    }
}

void history_save() {
    std::string text;
    for (int n = 0; n < history_count(); ++n) {
        text += history_get(n) + "\n";
    }
    if (!write_file_atomically(history_file, text)) {
        report_failure();
    }
}

} // namespace zv
