#define GRADE 0
#include "lib/waterfall.glsl"
