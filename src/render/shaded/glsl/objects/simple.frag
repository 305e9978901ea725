// One light on an object; the sun is added to the ambient light with this.

#include "material.glsl"

uniform vec3 lightdir;
// x: the part of the light that depends on the angle. y: the part that does not.
uniform vec2 lightfov;

void main() {
    vec4 material = material_color();
    float light = dot(normalize(normal), lightdir) * lightfov.x + lightfov.y;
    gl_FragColor = vec4(material.rgb * max(light, 0.0), material.a);
}
