attribute vec4 a_position;
attribute vec4 a_color;

uniform vec4 u_viewport;
uniform vec4 u_dimmed_color;

varying vec2 v_uv;
varying float v_alpha;
varying vec4 v_dimming;

#include "label_vp.inc"

void main() {
    gl_Position = vertexMain();
}
