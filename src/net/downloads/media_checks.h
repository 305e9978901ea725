#pragma once

#include <string_view>

// What a stranger's pictures and sounds must be like before they are stored, and so loaded at every start.
namespace zv {

// Whether a TGA file holds no more pixels than a look needs. A small file can hold a vast picture, and
// decoding that would stall the game.
bool is_modest_picture(std::string_view bytes);

// Whether a WAV file is plain mono or stereo sound at a usual rate. The mixer believes any header, and
// crashes on absurd ones.
bool is_plain_sound(std::string_view bytes);

} // namespace zv
