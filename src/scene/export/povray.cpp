/*
 * Turns the text from pov_write_frame into POV-Ray files: a single scene, or a running animation
 * whose frames are cases of one #switch on frame_number. The toggle opens the animation and resets
 * the count, each recorded frame adds one case, and closing resets the file handle. That handle is
 * the recording state itself: while it is empty, pov_record_frame does nothing.
 */
#include "scene/export/povray.h"

#include "base/files.h"
#include "base/format.h"
#include "base/message_log.h"
#include "scene/export/pov_frame.h"

#include <cstdio>

namespace zv {

namespace {

constexpr const char* animation_path = "raytrace/animation.pov";
constexpr const char* include_line = "#include \"glossy.inc\"\n";
constexpr std::string_view end_line = "#end\n";

unique_file animation;
int pov_frame_count = 0;

// Each piece goes in before the closing line, so the file is complete however the program ends.
bool extend_animation(const std::string& text) {
    // The five bytes of the closing line are written and flushed, then the position steps back
    // over them so that the next piece overwrites them. Opening in binary mode keeps that step
    // exact on platforms that lengthen line ends.
    return std::fputs((text + std::string(end_line)).c_str(), animation.get()) >= 0 &&
           std::fflush(animation.get()) == 0 &&
           std::fseek(animation.get(), -std::ssize(end_line), SEEK_CUR) == 0;
}

bool pov_open_animation() {
    pov_frame_count = 0;
    animation = open_file(animation_path, "wb");
    if (animation && extend_animation(std::string(include_line) + "#switch (frame_number)\n")) {
        return true;
    }
    print_error("Unable to open %s\n", animation_path);
    pov_close_animation();
    return false;
}

bool pov_add_frame(int number) {
    return extend_animation(string_printf("#case (%i)\n", number) + pov_write_frame() + "#break\n\n");
}

} // namespace

bool pov_write_scene(const std::string& path) {
    if (!write_file_atomically(path, include_line + pov_write_frame())) {
        print_error("Unable to open %s\n", path.c_str());
        std::perror(path.c_str());
        return false;
    }
    return true;
}

void pov_toggle_animation() {
    if (animation) {
        pov_close_animation();
        // The count outlives the close, as only opening resets it.
        show_system_message(tmp_sprintf("Wrote %i animation frames", pov_frame_count));
    } else if (pov_open_animation()) {
        show_system_message("Saving frames to raytrace/animation.pov. Hit ctrl-F7 to stop.");
    } else {
        show_system_message("Unable to open raytrace/animation.pov");
    }
}

void pov_record_frame() {
    if (animation && !pov_add_frame(++pov_frame_count)) {
        pov_close_animation();
        show_system_message(tmp_sprintf("Unable to write %s", animation_path));
    }
}

void pov_close_animation() {
    animation.reset();
}

} // namespace zv
