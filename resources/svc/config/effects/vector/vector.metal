// The Metal form of "vector/vector_vp" and "vector/vector_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=44 a_position:float4@0 a_normal:short2@16 a_uv:short2@20 a_line:float4@24 a_flag:char4@40
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    mat4 u_m;
    mat4 u_vp;
    vec4 u_diffuse_color;
    vec4 u_palette_info;
    vec4 u_view_info;
    vec4 u_view_level;
    vec4 u_viewport;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec4 a_position;
in vec2 a_normal;
in vec2 a_uv;
in vec4 a_line;
in vec4 a_flag;
out vec4 v_color;
out vec4 v_shape;
#ifndef WITHOUT_DASHES
out vec4 v_dash;
#endif
out vec2 v_kind;
#include "vector_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    mat4 u_m;
    mat4 u_vp;
    vec4 u_diffuse_color;
    vec4 u_palette_info;
    vec4 u_view_info;
    vec4 u_view_level;
    vec4 u_viewport;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec4 v_color;
in vec4 v_shape;
#ifndef WITHOUT_DASHES
in vec4 v_dash;
#endif
in vec2 v_kind;
out vec4 fragColor;
#include "vector_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
