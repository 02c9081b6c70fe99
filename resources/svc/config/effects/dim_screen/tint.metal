// The Metal form of "dim_screen/tint_vp" and "textured/textured_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=24 a_position:float4@0 a_uv:float2@16
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    mat4 u_pure_m;
};
in vec4 a_position;
in vec2 a_uv;
out vec2 v_uv;
#include "tint_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    mat4 u_pure_m;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec2 v_uv;
out vec4 fragColor;
#include "../textured/textured_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
