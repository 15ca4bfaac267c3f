// Toon light on something see-through, such as a wing or a bubble: the alpha of `_ColorLight` counts.
#pragma blend alpha
#include "toon.glsl"
