// How the sanitizers behave in every program of the sanitize preset. ASAN_OPTIONS and its like still override this.

extern "C" {

const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=1100:quarantine_size_mb=64:malloc_context_size=12";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Reading the threads' own storage, LeakSanitizer at times crashes while it has stopped the graphics driver's threads
/// at exit. Nothing of the game lives there alone, but the loader keeps a few tables only there.
const char* __lsan_default_options() {
    return "use_tls=0:print_suppressions=0";
}

/// What the loader allocates lives as long as the program, but LeakSanitizer does not find all of it: the blocks of
/// loaded libraries' thread storage, for one, hang only from the storage left out above. The loader's frames have names
/// only where the C library's debugging symbols are installed, so they are matched by module.
const char* __lsan_default_suppressions() {
    return "leak:ld-linux-x86-64.so.2\n";
}

/// The graphics driver keeps tables for as long as it is loaded. Unloaded, it would leave them looking lost, and its
/// frames in any report without names.
int dlclose(void*) {
    return 0;
}
}
