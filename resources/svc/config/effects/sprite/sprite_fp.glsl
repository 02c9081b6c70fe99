uniform sampler2D u_diffuse_texture;
uniform vec4 u_diffuse_color;

varying vec2 v_uv;
varying float v_alpha;

#include "sprite_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
