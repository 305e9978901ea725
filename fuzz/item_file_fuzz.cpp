/*
 * Loads the input as a customs file and saves the result over it.
 */
#include "fuzz/fuzz_target.h"

#include "game/customs/customs_file.h"

namespace zv::test {

void fuzz(std::string_view input) {
    put_file("item.dat", input);
    player_customs looks;
    load_customs("item.dat", looks);
    save_customs("item.dat", looks);
}

} // namespace zv::test
