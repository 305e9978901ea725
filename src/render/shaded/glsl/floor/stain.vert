// One stained cell of the floor, in world space.

varying vec4 color;
varying vec2 coordinate;

void main() {
    color = gl_Color;
    coordinate = gl_MultiTexCoord0.xy;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
