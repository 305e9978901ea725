/*
 * Runs an Xvfb server for one test, sends it input through xdotool and reads its screen back as
 * pixels. The constructor waits until the server has reported its display number and builds
 * variable_ from it, which xdotool(), grab() and the programs under test use to find the display.
 */
#include "support/virtual_display.h"

#include "support/scratch_folder.h"
#include "support/wait.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace zv::test {

namespace {

constexpr std::string_view display_prefix = "DISPLAY=";
constexpr int visible_difference = 24;

} // namespace

int differing_pixels(const screen_picture& a, const screen_picture& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const screen_color& p = a.pixels[i];
        // at() throws if the second picture has fewer pixels.
        const screen_color& q = b.pixels.at(i);
        // The three differences are added up: 8, 8 and 8 make 24 and still pass as equal, 9, 8 and
        // 8 do not.
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > visible_difference;
    }
    return count;
}

// The shell opens descriptor 3 on the file that it gets as $0, and Xvfb writes its number there.
// Thanks to exec, Xvfb takes the shell's place, so server_ is the server itself.
virtual_display::virtual_display(const std::filesystem::path& folder)
    : server_({"sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>\"$0\"",
               folder / "display.txt"},
              {}, folder / "xvfb.txt") {
    std::string number;
    const bool up = eventually([&] {
        number = file_bytes(folder / "display.txt");
        // The line feed shows that the number is complete.
        return number.ends_with('\n') || server_.exit_code();
    });
    if (!up || server_.exit_code()) {
        throw std::runtime_error("Xvfb does not start: " + file_bytes(folder / "xvfb.txt"));
    }
    // "99\n" becomes "DISPLAY=:99".
    number.pop_back();
    variable_ = std::string(display_prefix) + ":" + number;
}

std::string virtual_display::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    const program_result result = run_program(arguments, {variable_, "LC_ALL=C.UTF-8"});
    if (result.exit_code != 0) {
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + result.output);
    }
    return result.output;
}

screen_picture virtual_display::grab(int width, int height) const {
    // Skipping the prefix leaves the bare name, such as ":99".
    const std::unique_ptr<Display, int (*)(Display*)> display(
        XOpenDisplay(variable_.c_str() + display_prefix.size()), XCloseDisplay);
    if (!display) {
        throw std::runtime_error("cannot open " + variable_);
    }
    XImage* image =
        XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, width, height, AllPlanes, ZPixmap);
    screen_picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int pixel = static_cast<int>(XGetPixel(image, x, y));
            // Pixels are stored row by row, and 0xff8000 splits into 255, 128 and 0.
            picture.pixels.push_back({(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff});
        }
    }
    XDestroyImage(image);
    return picture;
}

} // namespace zv::test
