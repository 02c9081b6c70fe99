// As vector/vector_vp writes them.
varying vec4 v_color;
varying vec4 v_shape;
varying vec2 v_kind;

#include "cut_out_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
