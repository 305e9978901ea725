// The window's picture as an image file. Failures are reported on standard error.
#pragma once

#include <string>

namespace zv {

enum class image_format { bmp = 0, ppm = 1 };

bool write_bmp(const std::string& path);
bool write_ppm(const std::string& path);
bool save_screenshot(const std::string& path, image_format format);

// Saves the picture and the POV-Ray scene under a time stamp and tells the player what came of it.
void take_screenshot();

} // namespace zv
