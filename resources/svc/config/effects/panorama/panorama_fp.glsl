uniform vec4 u_diffuse_color;
uniform sampler2D u_diffuse_texture;

varying vec2 v_uv;

#include "panorama_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
