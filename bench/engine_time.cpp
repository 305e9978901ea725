#include "bench/engine_time.h"

#include <ode/objects.h>

#include <dlfcn.h>

// Stands between the game and ODE's step, to time it.
extern "C" int dWorldStep(dWorldID stepped, dReal step) {
    using namespace zv::bench;
    static const auto engine_step = reinterpret_cast<decltype(&dWorldStep)>(dlsym(RTLD_NEXT, "dWorldStep"));
    const steady_clock::time_point begin = steady_clock::now();
    const int result = engine_step(stepped, step);
    time_in_engine += steady_clock::now() - begin;
    return result;
}
