import Qt5Compat.GraphicalEffects

// A material for ChangeMaterial: the image's colours, washed out.
Desaturate {
    desaturation: 0.85
}
