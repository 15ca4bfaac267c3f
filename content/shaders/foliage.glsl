// The toon look for thin plants: grass, leaves, flowers and stems. They thin away as they come right up to
// the camera, which passes through them, so that they never fill the picture; their shadows stay whole.
#define NEAR_FADE
#include "toon.glsl"
