uniform sampler2D u_diffuse_texture;

varying vec2 v_uv;

#include "textured_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
