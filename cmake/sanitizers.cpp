// Settings for the sanitizers, linked into every program of a sanitized build.

extern "C" {

/// What system libraries allocate once, and keep until the process ends.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libdbus\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// The graphics driver stays loaded, or the leak check could not tell its memory from ours.
int dlclose(void*) { return 0; }
}
