// Linked into every program of a sanitizer build.

extern "C" {

// Xlib keeps its locale tables for the life of the process, and the software GL driver loses a few bytes
// with each long display list.
const char* __lsan_default_suppressions() {
    return "leak:libX11.so\nleak:swrast_dri.so\n";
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
