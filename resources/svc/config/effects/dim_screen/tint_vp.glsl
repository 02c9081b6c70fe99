attribute vec4 a_position;
attribute vec2 a_uv;

uniform mat4 u_pure_m;

varying vec2 v_uv;

#include "tint_vp.inc"

void main() {
    gl_Position = vertexMain();
}
