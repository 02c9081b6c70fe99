attribute vec4 a_position;
attribute vec2 a_uv;

uniform mat4 u_mvp;

varying vec2 v_uv;

#include "raster_mesh_vp.inc"

void main() {
    gl_Position = vertexMain();
}
