// The colour of the fog; w is the negative rate at which it swallows things, per unit of distance.
uniform vec4 fogcolor;

// The share of a colour that arrives from this far away.
float visibility(float range) {
    return exp(range * fogcolor.w);
}

vec3 fogged(vec3 color, float range) {
    return mix(fogcolor.rgb, color, visibility(range));
}
