option(GOSSAMER_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(GOSSAMER_THREAD_SANITIZE "Build with the thread sanitizer, to find races between threads" OFF)
option(GOSSAMER_FUZZ "Let the fuzzer see which code an input reaches; only it can then be linked" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # With paths made relative, every checkout on the machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fpch-preprocess)
# GCC 12 reports these inside the standard library's own strings, vectors and variants.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds
  -Wno-nonnull-compare)

if(GOSSAMER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Under the thread sanitizer a `std::call_once` whose function threw never returns to its next caller: where
# a mesh fails to build, its second use hangs instead of reporting the failure again.
if(GOSSAMER_THREAD_SANITIZE)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
