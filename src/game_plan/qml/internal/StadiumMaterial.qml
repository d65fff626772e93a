import QtQuick
import QtQuick3D

// A surface of the stadium, lit by its lights as any surface is or drawn in its own colour, and faded into the fog
// by its distance before the camera, so that the view needs no pass over its depth to draw the fog.
CustomMaterial {
    property color baseColor: "white"
    property real roughness: 0
    property real metalness: 0
    property real opacity: 1
    property bool lit: true
    /// Whether the model's copies bring colours of their own, which multiply the base colour; lit, they do so alone,
    /// as do the colours of a mesh's corners.
    property bool tinted: false
    /// Unlit, the share of light that falls on the surface, in light's linear measure: a flat face that only
    /// directional lights reach shows as lit when drawn unlit in the share they give it, at a fraction of the cost.
    property real lightShare: 1
    /// Whether the mesh brings no normals, so that each flat face is lit by its own.
    property bool flatFaces: false
    readonly property real flatShading: flatFaces ? 1 : 0
    /// Unlit, whether the directional lights below light each flat face by its own, as they light it lit: a mesh of flat
    /// faces whose corners bring their colours (CubeCopies), which only directional lights reach, shows as lit at a
    /// fraction of the cost.
    property bool facesLit: false
    /// The two lights, each the direction in which it shines times its brightness.
    property vector3d firstLight
    property vector3d secondLight
    property StadiumFog fog: null
    readonly property color fogColor: fog ? fog.colour : "black"
    readonly property int fogMode: fog ? fog.mode : 0
    readonly property real fogStartDistance: fog ? fog.start : 0
    readonly property real fogEndDistance: fog ? fog.end : 1
    readonly property real fogShown: fog && fog.shown ? 1 : 0

    destinationBlend: opacity < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    fragmentShader: lit ? "qrc:/game_plan/assets/lit-surface.frag" : facesLit ? "qrc:/game_plan/assets/face-lit-surface.frag" : "qrc:/game_plan/assets/unlit-surface.frag"
    shadingMode: lit ? CustomMaterial.Shaded : CustomMaterial.Unshaded
    sourceBlend: opacity < 1 ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    vertexShader: lit ? "" : facesLit ? "qrc:/game_plan/assets/coloured-face-surface.vert" : tinted ? "qrc:/game_plan/assets/tinted-surface.vert" : "qrc:/game_plan/assets/surface.vert"
}
