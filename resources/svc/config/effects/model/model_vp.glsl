attribute vec4 a_position;
attribute vec2 a_uv;

uniform mat4 u_mvp;
uniform vec4 u_view_scale;

varying vec2 v_uv;

#include "model_vp.inc"

void main() {
    gl_Position = vertexMain();
}
