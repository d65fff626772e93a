// Hands the fragment its distance before the camera, which the fog goes by.
VARYING float viewDepth;
VARYING vec4 tint;

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    tint = vec4(1.0);
    viewDepth = dot((MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - CAMERA_POSITION, CAMERA_DIRECTION);
}
