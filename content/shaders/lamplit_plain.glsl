// The light of a room on its ornaments, which have no joints.
#define PLAIN
#include "lamplit.glsl"
