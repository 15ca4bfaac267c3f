// The toon look, laid in courses of stone.
#define COURSES
#include "toon.glsl"
