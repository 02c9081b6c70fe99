// The Metal form of "building_outline/building_outline_vp" and "common/color_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=20 a_position:float4@0 a_uv:short2@16
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    mat4 u_m;
    mat4 u_vp;
    vec4 u_diffuse_color;
    vec4 u_palette_info;
    vec4 u_view_level;
    vec4 u_view_scale;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec4 a_position;
in vec2 a_uv;
out vec4 v_color;
#include "building_outline_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    mat4 u_m;
    mat4 u_vp;
    vec4 u_diffuse_color;
    vec4 u_palette_info;
    vec4 u_view_level;
    vec4 u_view_scale;
};
in vec4 v_color;
out vec4 fragColor;
#include "../common/color_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
