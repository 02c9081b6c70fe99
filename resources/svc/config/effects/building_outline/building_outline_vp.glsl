attribute vec4 a_position;
attribute vec2 a_uv;

uniform mat4 u_m;
uniform mat4 u_vp;
uniform vec4 u_diffuse_color;
uniform vec4 u_palette_info;
uniform vec4 u_view_level;
uniform vec4 u_view_scale;
uniform sampler2D u_diffuse_texture;

varying vec4 v_color;

#include "building_outline_vp.inc"

void main() {
    gl_Position = vertexMain();
}
