// Settings for the sanitizers, linked into every program of a sanitized build.

extern "C" {

/// What system libraries allocate once, and keep until the process ends.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libdbus\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The address sanitizer guesses where a library's thread-local block begins and ends from the 16 bytes
/// before it. When the C library's block for a library loaded later (the GL driver's) happens to start 16
/// bytes into a page, those bytes are the allocator's own header, and the leak check at exit scans a range
/// made of them and crashes. For every other block this sanitizer's guess gives a size of 0, so nothing
/// is lost by not guessing: the blocks of the program and of the libraries it starts with are still scanned.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#if defined(__SANITIZE_THREAD__)
const char* __tsan_default_options() { return "second_deadlock_stack=1"; }

/// Reports inside libraries that were not built with the thread sanitizer. Each of these orders its own
/// threads with atomics and futexes that the sanitizer cannot see: it sees only the calls that such a library
/// makes to the C library (malloc, free, memcpy, pthread), so it reports a race between the library's own
/// threads, or between one of them and a call into the library, on memory that the library allocated and
/// never hands to the game. Each entry says which reports it hides and how they were shown to be false.
const char* __tsan_default_suppressions() {
  return
      // The software GL driver's rasterizer threads: a fence that one of them signals, and the game's
      // thread destroys inside the driver once the driver has seen it signalled. With LP_NUM_THREADS=0, which
      // rasterizes on the calling thread, the renderer tests show none of these and no other report.
      "race:swrast_dri.so\n"
      // The synthesizer's OpenMP team: blocks that one worker of the team allocates and another frees,
      // ordered by the team's futex barrier. OMP_NUM_THREADS=1 makes them vanish.
      "race:libgomp.so\n"
      // The sound server client's own thread, which the sound library starts while it looks for a device:
      // a mutex of 40 bytes that the client's thread allocates, and the calling thread then locks inside the
      // client. ALSOFT_DRIVERS=-pulse, which keeps that client from starting, makes them vanish.
      "race:libpulsecommon\n"
      // The sound library's own mixing thread, which a real device has and the loopback device lacks: its
      // copies into and out of blocks that the library allocated when the device was opened and when
      // sources and effects were made. The game only ever holds names for these, never their memory. Tests
      // on the loopback device, which mixes on the calling thread, show none.
      "race:libopenal.so\n";
}
#endif

/// The graphics driver stays loaded, or the leak check could not tell its memory from ours.
int dlclose(void*) { return 0; }
}
