// Writes the depth of the clear over the viewport and leaves the colour: it blends with alpha 0.
#pragma vertex_layout stride=8 a_position:float2@0
#ifdef VERTEX_STAGE
in vec2 a_position;
void vertexFunc() {
    gl_Position = vec4(a_position, 0.0, 1.0);
}
#else
layout(std140, binding = 0) uniform clear_values { vec4 u_clear; };
out vec4 fragColor;
void fragmentFunc() {
    gl_FragDepth = u_clear.x;
    fragColor = vec4(0.0);
}
#endif
