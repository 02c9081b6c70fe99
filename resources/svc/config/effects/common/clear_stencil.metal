// Covers the viewport so that the pipeline's stencil operation writes every pixel; the colour is
// left as it is: it blends with alpha 0.
#pragma vertex_layout stride=8 a_position:float2@0
#ifdef VERTEX_STAGE
in vec2 a_position;
void vertexFunc() {
    gl_Position = vec4(a_position, 0.0, 1.0);
}
#else
out vec4 fragColor;
void fragmentFunc() {
    fragColor = vec4(0.0);
}
#endif
