// Hands the fragment its copy's colour from the instance table, and its distance before the camera.
VARYING float viewDepth;
VARYING vec4 tint;

void MAIN()
{
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    tint = INSTANCE_COLOR;
    viewDepth = dot((INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - CAMERA_POSITION, CAMERA_DIRECTION);
}
