// Preloaded into the game under test: counts the frames it shows, so that tests wait for frames, not for
// time.

#include "support/preload/frame_watch.h"

#include <GL/gl.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using zv::test::frame_watch;

frame_watch* map_watch() {
    // Programs that the game starts must not load this library.
    unsetenv("LD_PRELOAD");
    const int file = open(getenv(zv::test::frame_watch_variable), O_RDWR);
    void* memory = mmap(nullptr, sizeof(frame_watch), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return static_cast<frame_watch*>(memory);
}

frame_watch* const watch = map_watch();

} // namespace

extern "C" void SDL_GL_SwapBuffers() {
    static const auto swap = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    swap();
    if (watch->gl_error == GL_NO_ERROR) {
        watch->gl_error = glGetError();
    }
    ++watch->frames;
}
