#define GRADE 0
#include "lib/water.glsl"
