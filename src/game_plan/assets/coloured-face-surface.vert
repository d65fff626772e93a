// Hands the fragment its corner's colour from the mesh, its place in the scene and its distance before the camera.
VARYING vec3 worldPosition;
VARYING float viewDepth;
VARYING vec4 tint;

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    tint = COLOR;
    worldPosition = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    viewDepth = dot(worldPosition - CAMERA_POSITION, CAMERA_DIRECTION);
}
