// A surface under the stadium's lights, faded into the fog by its distance before the camera. The copies of an
// instanced model bring their colours, which multiply the base colour by themselves.

void MAIN()
{
    BASE_COLOR = vec4(baseColor.rgb, baseColor.a * opacity);
    ROUGHNESS = roughness;
    METALNESS = metalness;
    if (flatShading != 0.0) {
        // A mesh without normals: each face is lit by its own, square to it and towards the camera, which sees no
        // back of a face.
        vec3 across = cross(dFdx(VAR_WORLD_POSITION), dFdy(VAR_WORLD_POSITION));
        if (dot(across, across) > 0.0) {
            across = normalize(across);
            NORMAL = dot(across, CAMERA_POSITION - VAR_WORLD_POSITION) < 0.0 ? -across : across;
        }
    }
}

// The fog falls on the colour as the screen shows it, which the view leaves as it stands.
void POST_PROCESS()
{
    float clear = 1.0;
    if (fogShown != 0.0) {
        float viewDepth = dot(VAR_WORLD_POSITION - CAMERA_POSITION, CAMERA_DIRECTION);
        if (fogMode == 0) {
            clear = (fogEndDistance - viewDepth) / max(fogEndDistance - fogStartDistance, 0.001);
        } else {
            // By the end distance the fog covers all but a twentieth.
            float depth = max(viewDepth - fogStartDistance, 0.0) * 3.0 / max(fogEndDistance, 0.001);
            clear = fogMode == 1 ? exp(-depth) : exp(-depth * depth);
        }
        clear = clamp(clear, 0.0, 1.0);
    }
    COLOR_SUM = vec4(mix(fogColor.rgb, qt_linearTosRGB(COLOR_SUM.rgb), clear), COLOR_SUM.a);
}
