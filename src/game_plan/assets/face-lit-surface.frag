// A surface of flat faces in its own colour, each face lit by the stadium's directional lights as a lit surface is:
// each light gives it its brightness times the cosine of the light's angle to the face. Faded into the fog by its
// distance before the camera.
VARYING vec3 worldPosition;
VARYING float viewDepth;
VARYING vec4 tint;

// Light's linear measure to the screen's, as the stadium's lit surfaces are shown.
vec3 shownColour(vec3 linear)
{
    vec3 root = sqrt(linear);
    vec3 second = sqrt(root);
    return 0.585122381 * root + 0.783140355 * second - 0.368262736 * sqrt(second);
}

void MAIN()
{
    // Square to the face and towards the camera, which sees no back of a face.
    vec3 across = cross(dFdx(worldPosition), dFdy(worldPosition));
    float light = 0.0;
    if (dot(across, across) > 0.0) {
        across = normalize(across);
        if (dot(across, CAMERA_POSITION - worldPosition) < 0.0) {
            across = -across;
        }
        light = max(dot(across, -firstLight), 0.0) + max(dot(across, -secondLight), 0.0);
    }
    float clear = 1.0;
    if (fogShown != 0.0) {
        if (fogMode == 0) {
            clear = (fogEndDistance - viewDepth) / max(fogEndDistance - fogStartDistance, 0.001);
        } else {
            // By the end distance the fog covers all but a twentieth.
            float depth = max(viewDepth - fogStartDistance, 0.0) * 3.0 / max(fogEndDistance, 0.001);
            clear = fogMode == 1 ? exp(-depth) : exp(-depth * depth);
        }
        clear = clamp(clear, 0.0, 1.0);
    }
    vec4 colour = baseColor * tint * vec4(vec3(light), 1.0);
    FRAGCOLOR = vec4(mix(fogColor.rgb, shownColour(colour.rgb), clear), colour.a * opacity);
}
