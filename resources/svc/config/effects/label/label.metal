// The Metal form of "label/label_vp" and "label/label_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=20 a_position:float4@0 a_color:uchar4@16
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    vec4 u_viewport;
    vec4 u_dimmed_color;
};
in vec4 a_position;
in vec4 a_color;
out vec2 v_uv;
out float v_alpha;
out vec4 v_dimming;
#include "label_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    vec4 u_viewport;
    vec4 u_dimmed_color;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec2 v_uv;
in float v_alpha;
in vec4 v_dimming;
out vec4 fragColor;
#include "label_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
