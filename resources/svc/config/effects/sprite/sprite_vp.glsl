attribute vec4 a_position;
attribute vec4 a_normal;

uniform vec4 u_pixel_rotation;
uniform vec4 u_pixel_translation_scale;
uniform vec4 u_pixel_anchor;
uniform vec4 u_sprite_space;
uniform mat4 u_sprite_matrix;
uniform vec4 u_viewport;

varying vec2 v_uv;
varying float v_alpha;

#include "sprite_vp.inc"

void main() {
    gl_Position = vertexMain();
}
