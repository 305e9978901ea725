// The soft shadows on the floor as the camera sees them, which an earlier pass has drawn.
uniform sampler2D texture0;

varying vec4 clip_position;

// The share of the light that reaches the floor at this fragment.
float unshaded_share() {
    return 1.0 - texture2D(texture0, clip_position.xy / clip_position.w * 0.5 + 0.5).a;
}
