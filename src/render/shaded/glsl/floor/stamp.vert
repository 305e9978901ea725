// One splat on its way into the stain target. The vertices are in clip space already.

// xy: from the middle of the splat, 1 at its edge. z: how far the second channel is shifted.
varying vec3 place;
varying vec3 velocity;

void main() {
    place = gl_MultiTexCoord0.xyz;
    velocity = gl_Normal;
    gl_Position = gl_Vertex;
}
