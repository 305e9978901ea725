// Linked into every program of a sanitizer build.

extern "C" {

// Xlib keeps its locale tables for the life of the process.
const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n";
}

// The GL driver stays loaded, so that what it still points to at exit does not count as leaked.
int dlclose(void*) {
    return 0;
}
}
