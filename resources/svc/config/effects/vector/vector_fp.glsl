uniform vec4 u_palette_info;
uniform sampler2D u_diffuse_texture;

varying vec4 v_color;
varying vec4 v_shape;
#ifndef WITHOUT_DASHES
varying vec4 v_dash;
#endif
varying vec2 v_kind;

#include "vector_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
