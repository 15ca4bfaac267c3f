// The mossy toon look, laid in courses of stone.
#define COURSES
#include "mossy.glsl"
