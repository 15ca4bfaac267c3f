// The toon look for thin plants: grass, leaves, flowers and stems. They thin away as they come right up to
// the camera, which passes through them, so that they never fill the picture; their shadows stay whole.
// Beyond its reach from the near plane, it draws as the plain toon look, which the driver can skip early where
// something nearer hides it.
#pragma far toon _NearFade
#define NEAR_FADE
#include "toon.glsl"
