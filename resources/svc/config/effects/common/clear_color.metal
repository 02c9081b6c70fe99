// Fills the viewport with the colour of the clear. Its pipeline writes depth too, so the quad lies
// at the far plane and leaves the depth as a clear to 1 would.
#pragma vertex_layout stride=8 a_position:float2@0
#ifdef VERTEX_STAGE
in vec2 a_position;
void vertexFunc() {
    gl_Position = vec4(a_position, 1.0, 1.0);
}
#else
layout(std140, binding = 0) uniform clear_values { vec4 u_clear; };
out vec4 fragColor;
void fragmentFunc() {
    fragColor = u_clear;
}
#endif
