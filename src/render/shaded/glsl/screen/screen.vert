// A picture over the whole target. The vertices are in clip space already.

varying vec2 coordinate;

void main() {
    coordinate = gl_MultiTexCoord0.xy;
    gl_Position = gl_Vertex;
}
