#define GRADE 1
#include "lib/water.glsl"
