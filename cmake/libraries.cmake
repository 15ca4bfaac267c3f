find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What every file may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src .)
target_link_libraries(common INTERFACE fmt::fmt)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine may use.
pkg_check_modules(ENGINE REQUIRED sdl2 x11 epoxy bullet-float64 lua5.4-c++ openal fluidsynth freetype2
  imgui stb theoradec theoraenc ogg)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS})
target_compile_definitions(engine_libraries INTERFACE BT_USE_DOUBLE_PRECISION)
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LINK_LIBRARIES} meshoptimizer Threads::Threads)

add_library(precompiled OBJECT cmake/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE <algorithm> <array> <cmath> <coroutine> <filesystem>
  <functional> <map> <memory> <optional> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
