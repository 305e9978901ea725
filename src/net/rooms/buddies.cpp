/*
 * Keeps the buddy names in memory, in one normal form, behind one mutex. Names are reduced to that
 * form on adding, removing and looking up, so the stored strings can be compared exactly.
 */
#include "net/rooms/buddies.h"

#include "base/files.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "platform/threads.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view buddy_file = "data/buddies.txt";

sys_mutex buddy_mutex;
std::vector<std::string> buddy_list;

// The file holds one word per buddy, so no more than that is compared, up to its first characters.
std::string normal_form(std::string_view name) {
    // A name of 70 characters is kept and compared as its first 63.
    constexpr std::size_t compared_length = 63;
    const std::string_view word = text_reader(name).next_word().value_or("");
    return str_lower(name_after_clan_tag(word)).substr(0, compared_length);
}

// The caller holds buddy_mutex; this takes no lock itself.
bool is_listed(const std::string& buddy) {
    return std::ranges::find(buddy_list, buddy) != buddy_list.end();
}

} // namespace

void buddy_init() {
    for (const std::string& line : read_lines(buddy_file).value_or(std::vector<std::string>())) {
        // Going through buddy_add drops blank lines and duplicates from the file.
        buddy_add(line);
    }
}

void buddy_deinit() {
    const std::scoped_lock lock(buddy_mutex);
    buddy_list.clear();
}

bool buddy_add(std::string_view name) {
    const std::string buddy = normal_form(name);
    const std::scoped_lock lock(buddy_mutex);
    // Check and insertion share one lock, so two threads cannot both add the same name.
    if (buddy.empty() || is_listed(buddy)) {
        return false;
    }
    buddy_list.push_back(buddy);
    return true;
}

bool buddy_remove(std::string_view name) {
    const std::scoped_lock lock(buddy_mutex);
    return std::erase(buddy_list, normal_form(name)) > 0;
}

bool buddy_exists(std::string_view name) {
    const std::scoped_lock lock(buddy_mutex);
    return is_listed(normal_form(name));
}

std::vector<std::string> buddy_names() {
    const std::scoped_lock lock(buddy_mutex);
    return buddy_list;
}

bool buddy_save() {
    std::string lines;
    // buddy_names returns a copy, so the mutex is free again while the file is written.
    for (const std::string& buddy : buddy_names()) {
        lines += buddy + "\r\n";
    }
    return write_file_atomically(buddy_file, lines);
}

} // namespace zv
