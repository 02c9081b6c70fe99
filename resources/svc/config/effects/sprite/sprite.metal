// The Metal form of "sprite/sprite_vp" and "sprite/sprite_fp": the same bodies, with the values in one block.
#pragma vertex_layout stride=32 a_position:float4@0 a_normal:float4@16
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape_values {
    vec4 u_pixel_rotation;
    vec4 u_pixel_translation_scale;
    vec4 u_pixel_anchor;
    vec4 u_sprite_space;
    mat4 u_sprite_matrix;
    vec4 u_viewport;
    vec4 u_diffuse_color;
};
in vec4 a_position;
in vec4 a_normal;
out vec2 v_uv;
out float v_alpha;
#include "sprite_vp.inc"
void vertexFunc() {
    gl_Position = vertexMain();
}
#else
layout(std140, binding = 1) uniform shape_values {
    vec4 u_pixel_rotation;
    vec4 u_pixel_translation_scale;
    vec4 u_pixel_anchor;
    vec4 u_sprite_space;
    mat4 u_sprite_matrix;
    vec4 u_viewport;
    vec4 u_diffuse_color;
};
layout(binding = 0) uniform sampler2D u_diffuse_texture;
in vec2 v_uv;
in float v_alpha;
out vec4 fragColor;
#include "sprite_fp.inc"
void fragmentFunc() {
    fragColor = fragmentMain();
}
#endif
