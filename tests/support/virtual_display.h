#pragma once

#include "support/child_process.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::test {

struct screen_color {
    int r, g, b;
    bool operator==(const screen_color&) const = default;
};

// What a part of the display shows, top row first.
struct screen_picture {
    int width = 0;
    int height = 0;
    std::vector<screen_color> pixels;

    const screen_color& at(int x, int y) const { return pixels.at(y * width + x); }
};

// How many pixels of two pictures of one size differ visibly.
int differing_pixels(const screen_picture& a, const screen_picture& b);

// An X server of the test's own, so that tests do not share a pointer or the keyboard focus.
class virtual_display {
public:
    // Keeps its files in `folder`.
    explicit virtual_display(const std::filesystem::path& folder);

    // "DISPLAY=:n", for the environment of a client.
    const std::string& variable() const { return variable_; }

    // Runs xdotool and returns what it printed; throws when it fails.
    std::string xdotool(std::vector<std::string> arguments) const;

    // The top-left corner of the display.
    screen_picture grab(int width, int height) const;

private:
    child_process server_;
    std::string variable_;
};

} // namespace zv::test
