// The toon look, with patches of moss on whatever faces up.
#define MOSS
#include "toon.glsl"
