// The sanitizer build links this file into each of its programs itself. The sanitizer runtime carries weak defaults of
// its hooks, so the linker would never take them from a library's archive.

// In a trial that the soak forks, LeakSanitizer's tracer now and then reads a stale range of dynamic thread-local
// storage, as its interception of __tls_get_addr recorded it, and dies of it. Without the interception the leak check
// does not scan that storage, which only libraries opened at run time have.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Closing a window unloads the graphics driver, whose global tables then look like leaks from nowhere. Under the
// sanitizers it stays loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL talks to the desktop through D-Bus, whose library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
