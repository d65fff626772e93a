// Fades what lies far from the camera into the fog colour, by the distance that the depth texture gives.
void MAIN()
{
    vec4 colour = texture(INPUT, INPUT_UV);
    float near = CAMERA_PROPERTIES.x;
    float far = CAMERA_PROPERTIES.y;
    // OpenGL keeps depth as 0..1 of a clip depth of -1..1.
    float clip = texture(DEPTH_TEXTURE, INPUT_UV).r * 2.0 - 1.0;
    float distance = 2.0 * near * far / (far + near - clip * (far - near));
    float clear = 1.0;
    if (fogMode == 0) {
        clear = (fogEndDistance - distance) / max(fogEndDistance - fogStartDistance, 0.001);
    } else {
        // By the end distance the fog covers all but a twentieth.
        float density = 3.0 / max(fogEndDistance, 0.001);
        float depth = max(distance - fogStartDistance, 0.0) * density;
        clear = fogMode == 1 ? exp(-depth) : exp(-depth * depth);
    }
    clear = clamp(clear, 0.0, 1.0);
    FRAGCOLOR = vec4(mix(fogColor.rgb, colour.rgb, clear), colour.a);
}
