#define GRADE 2
#include "lib/waterfall.glsl"
