uniform sampler2D u_diffuse_texture;

varying vec2 v_uv;
varying float v_alpha;
varying vec4 v_dimming;

#include "label_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
