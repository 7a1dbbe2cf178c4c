// The sanitizer build links this file into each of its programs itself. The sanitizer runtime carries weak defaults of
// its hooks, so the linker would never take them from a library's archive.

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
