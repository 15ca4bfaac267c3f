// Settings for the sanitizers, linked into every program of a sanitized build.

extern "C" {

/// What system libraries allocate once, and keep until the process ends.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libdbus\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#if defined(__SANITIZE_THREAD__)
/// Reports that lie wholly inside libraries that were not built with the thread sanitizer. Each of these
/// orders its own threads with atomics and futexes of its own, which the sanitizer cannot see: it sees only
/// the calls that such a library makes to the C library (malloc, free, pthread), and so reports a race
/// between two of the library's own threads on memory that the library made and never hands to the game.
/// In every report suppressed here both accesses, and the allocation, come from the library itself.
const char* __tsan_default_suppressions() {
  return
      // The software GL driver's rasterizer threads: a fence that one of them signals, and the game's
      // thread destroys inside the driver once the driver has seen it signalled. Setting LP_NUM_THREADS=0,
      // which rasterizes on the calling thread, makes these reports vanish and no other appears.
      "race:swrast_dri.so\n"
      // The synthesizer's OpenMP team: blocks that one worker of the team allocates and another frees,
      // ordered by the team's futex barrier. OMP_NUM_THREADS=1 makes them vanish.
      "race:libgomp.so\n"
      // The sound server client's own thread, which the sound library starts while it looks for a device:
      // a mutex of 40 bytes that the client's thread allocates, and the calling thread then locks inside the
      // client. ALSOFT_DRIVERS=-pulse, which keeps that client from starting, makes them vanish.
      "race:libpulsecommon\n"
      // The sound library's own mixing thread, which a real device has and the loopback device lacks: its
      // copies into and out of the sources, buffers and ring buffers that it allocated itself, which it
      // orders with atomics. Tests on the loopback device, which mixes on the calling thread, show none.
      "race:libopenal.so\n";
}
#endif

/// The graphics driver stays loaded, or the leak check could not tell its memory from ours.
int dlclose(void*) { return 0; }
}
