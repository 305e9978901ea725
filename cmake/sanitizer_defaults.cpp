// Linked into every program of a sanitizer build.

extern "C" {

// Xlib keeps its locale tables for the life of the process, the software GL driver loses a few bytes with
// each long display list, and a physics step that fails gives up its queue of jobs (see guarded_step.cpp).
const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:swrast_dri.so\n"
           "leak:dThreadingAllocateSelfThreadedImplementation\n"
           "leak:dxtemplateThreadingImplementation\n";
}

// The leak check guesses where the thread-local storage of a loaded driver lies, and now and then crashes on
// a wrong guess.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The GL driver stays loaded, so that what it still points to at exit does not count as leaked.
int dlclose(void*) {
    return 0;
}
}
