// The floor of the memory figures: a window that asks for what the game's window asks for, and draws
// nothing. With an argument it then changes its size that many times after a first change, as the game's
// video resets do. It prints its resident size in kilobytes at each stage: "window", "first_change" and
// "changes".
#include "bench/resident_size.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int window_width = 960;
constexpr int window_height = 540;
constexpr int other_width = 800;
constexpr int other_height = 450;
constexpr int frames_per_stage = 10;
constexpr int alpha_bits = 8;
constexpr int depth_bits = 16;
constexpr int stencil_bits = 8;
constexpr int antialiasing_samples = 4;

bool set_mode(int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha_bits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil_bits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, antialiasing_samples);
    return SDL_SetVideoMode(width, height, 0, SDL_OPENGL | SDL_HWSURFACE) != nullptr;
}

void show_frames() {
    for (int frame = 0; frame < frames_per_stage; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }
}

// Alternates between the two sizes, starting with the other one.
bool change_mode(int change) {
    const bool other = change % 2 == 0;
    if (!set_mode(other ? other_width : window_width, other ? other_height : window_height)) {
        return false;
    }
    show_frames();
    return true;
}

void print_resident_size(const char* stage) {
    std::printf("%s %ld\n", stage, zv::bench::resident_kilobytes("/proc/self"));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0 || !set_mode(window_width, window_height)) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    show_frames();
    print_resident_size("window");
    const int changes = argc > 1 ? std::atoi(argv[1]) : 0;
    if (changes > 0) {
        bool changed = change_mode(0);
        print_resident_size("first_change");
        for (int change = 1; changed && change <= changes; ++change) {
            changed = change_mode(change);
        }
        if (!changed) {
            std::fprintf(stderr, "No new mode: %s\n", SDL_GetError());
            return EXIT_FAILURE;
        }
        print_resident_size("changes");
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
