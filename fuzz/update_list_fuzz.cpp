/*
 * Reads the input as both kinds of update list and traps on an entry whose local path leaves the
 * game folder.
 */
#include "fuzz/fuzz_target.h"

#include "base/paths.h"
#include "net/downloads/update_list.h"

namespace zv::test {

void fuzz(std::string_view input) {
    put_file("list.txt", input);
    update_log log;
    for (const update_list_kind kind : {update_list_kind::version, update_list_kind::data}) {
        // A list that can't be read counts as one without entries.
        for (const update_entry& entry :
             update_read_list("list.txt", kind, "", log).value_or(std::vector<update_entry>())) {
            if (!is_inside_game_folder(entry.local_path)) {
                __builtin_trap();
            }
        }
    }
}

} // namespace zv::test
