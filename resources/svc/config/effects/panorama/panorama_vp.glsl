attribute vec3 a_position;
attribute vec2 a_uv;

uniform mat4 u_mvp;

varying vec2 v_uv;

#include "panorama_vp.inc"

void main() {
    gl_Position = vertexMain();
}
