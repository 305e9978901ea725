/*
 * Runs the TGA decoder on the input, limiting sides to 1024.
 */
#include "fuzz/fuzz_target.h"

#include "render/textures/tga.h"

namespace zv::test {

void fuzz(std::string_view input) {
    constexpr int largest_side = 1024;
    decode_tga(input, largest_side);
}

} // namespace zv::test
