attribute vec4 a_position;
attribute vec2 a_normal;
attribute vec2 a_uv;
attribute vec4 a_line;
attribute vec4 a_flag;

uniform mat4 u_m;
uniform mat4 u_vp;
uniform vec4 u_diffuse_color;
uniform vec4 u_palette_info;
uniform vec4 u_view_info;
uniform vec4 u_view_level;
uniform vec4 u_viewport;
uniform sampler2D u_diffuse_texture;

varying vec4 v_color;
// In world units: the place along and across the cap or line, its half width, and one pixel.
varying vec4 v_shape;
#ifndef WITHOUT_DASHES
// The distance along the line in texels, the pattern (0: solid), and in world units one texel
// and how far a casing reaches past the ends of its dashes.
varying vec4 v_dash;
#endif
// x: 0 for a round cap, 1 for a square one. y: 1 inside a fill.
varying vec2 v_kind;

#include "vector_vp.inc"

void main() {
    gl_Position = vertexMain();
}
