// Texture times vertex colour: what a batch draws with unless it names a material.
#pragma blend alpha
#pragma cull off
#include "lib/batch.glsl"

uniform vec4 _ColorLight = vec4(1.0, 1.0, 1.0, 1.0);

#ifdef FRAGMENT
void main() { fragColor = texture(_MainTex, vUv) * vColor * _ColorLight; }
#endif
