// Glitchy footage: in bursts, lines tear, blocks slip, the picture shakes and its colours split; noise runs beneath.
float Random(vec2 seed)
{
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}

void MAIN()
{
    float period = max(glitchInterval, 0.001);
    float burst = floor(time / period);
    // A burst takes the last fifth of an interval, in the share of intervals that the rate gives.
    float glitching = step(Random(vec2(burst, 1.0)), glitchRate) * step(0.8, fract(time / period));
    vec2 resolution = vec2(max(resHorizontal, 1.0), max(resVertical, 1.0));
    vec2 uv = INPUT_UV;
    uv += glitching * shakeGlitchEnabled * (vec2(Random(vec2(time, 2.0)), Random(vec2(time, 3.0))) - 0.5) * 0.01;
    float line = floor(uv.y * resolution.y);
    uv.x += glitching * scanlineGlitchEnabled * step(0.9, Random(vec2(line, burst)))
        * (Random(vec2(line, floor(time * 30.0))) - 0.5) * 0.05;
    vec2 block = floor(uv * vec2(16.0, 9.0));
    uv.x += glitching * blockGlitchEnabled * step(0.93, Random(block + floor(time * 10.0))) * (Random(block) - 0.5) * 0.1;
    float shift = glitching * rgbShiftIntensity * 0.006;
    vec4 colour = texture(INPUT, uv);
    vec3 split = vec3(texture(INPUT, uv + vec2(shift, 0.0)).r, colour.g, texture(INPUT, uv - vec2(shift, 0.0)).b);
    vec2 cell = floor(INPUT_UV * resolution) / resolution;
    float white = (Random(cell + fract(time)) - 0.5) * 0.06 * whiteNoiseIntensity;
    float wave = sin(INPUT_UV.y * 40.0 + time * 6.0) * 0.02 * waveNoiseIntensity * glitching;
    split += white + wave;
    FRAGCOLOR = vec4(mix(split, split * glitchColor.rgb, glitching), colour.a);
}
