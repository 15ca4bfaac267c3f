// A sprite that adds its light to what lies behind it.
#include "sprite.glsl"
#pragma blend add
