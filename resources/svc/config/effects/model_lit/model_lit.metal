// The Metal form of "model_lit/model_lit_vp" and "common/color_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=12 a_position:short4@0 a_normal:char4@8
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    mat4 u_mvp;
    vec4 u_diffuse_color;
    vec4 u_view_scale;
};
in vec4 a_position;
in vec4 a_normal;
out vec4 v_color;
#include "model_lit_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    mat4 u_mvp;
    vec4 u_diffuse_color;
    vec4 u_view_scale;
};
in vec4 v_color;
out vec4 fragColor;
#include "../common/color_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
