varying vec4 v_color;

#include "color_fp.inc"

void main() {
    gl_FragColor = fragmentMain();
}
