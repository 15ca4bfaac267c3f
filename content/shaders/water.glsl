#define GRADE 2
#include "lib/water.glsl"
