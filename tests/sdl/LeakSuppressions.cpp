// With a display, SDL's video talks to D-Bus, whose library keeps a buffer
// for the life of the process unless the whole bus library is shut down,
// which SDL leaves to the application. It is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
