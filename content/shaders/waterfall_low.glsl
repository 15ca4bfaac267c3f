#define GRADE 1
#include "lib/waterfall.glsl"
