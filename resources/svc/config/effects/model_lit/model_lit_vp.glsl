attribute vec4 a_position;
attribute vec4 a_normal;

uniform mat4 u_mvp;
uniform vec4 u_diffuse_color;
uniform vec4 u_view_scale;

varying vec4 v_color;

#include "model_lit_vp.inc"

void main() {
    gl_Position = vertexMain();
}
