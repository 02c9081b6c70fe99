// The Metal form of "textured/textured_vp" and "textured/textured_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=20 a_position:float3@0 a_uv:float2@12
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    mat4 u_mvp;
};
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
#include "textured_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    mat4 u_mvp;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec2 v_uv;
out vec4 fragColor;
#include "textured_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
