// Sea, land and the lit country in one pass: the layers are masks of coverage, painted from the north down.
VARYING vec2 texcoord;

void MAIN()
{
    vec2 place = vec2(texcoord.x, 1.0 - texcoord.y);
    float land = texture(landMask, place).r;
    float lit = texture(litMask, place).r;
    BASE_COLOR = vec4(mix(mix(seaColor.rgb, landColor.rgb, land), litColor.rgb, lit), 1.0);
    ROUGHNESS = 0.85;
    METALNESS = 0.0;
}
