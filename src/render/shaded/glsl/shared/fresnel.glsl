// The share of a ray that a polished surface reflects: little head on, all of it at a grazing angle.
float fresnel(vec3 normal, vec3 ray) {
    float grazing = clamp(1.0 + dot(normal, ray), 0.0, 1.0);
    grazing *= grazing;
    return 0.1 + 0.9 * grazing * grazing;
}
