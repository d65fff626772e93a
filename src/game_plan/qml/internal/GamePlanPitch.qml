pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tarnix.GamePlan

// The grass with its mown stripes, the markings and the goals.
Node {
    id: pitch

    required property real length
    required property real breadth
    property StadiumFog fog: null
    readonly property real marking: 0.12
    /// Metres: the grass, the surround beyond the lines included.
    readonly property real grassLength: length + 16
    readonly property real grassBreadth: breadth + 12
    /// Metres: a goal's depth, height and width, 7.32 m wide and 2.44 m high, and how far its middle stands from the
    /// halfway line, just behind the goal line.
    readonly property vector3d goalSize: Qt.vector3d(1.2, 2.44, 7.32)
    readonly property real goalX: length / 2 + goalSize.x / 2

    // The surround beyond the lines.
    Model {
        scale: Qt.vector3d(pitch.grassLength / 100, 1, pitch.grassBreadth / 100)
        source: "#Rectangle"
        eulerRotation.x: -90
        y: -0.01

        // The stadium's lights fall evenly on flat grass, which they leave at its colour: it is drawn unlit, which
        // looks the same and spares the software renderer their sums over the whole view.
        materials: StadiumMaterial {
            baseColor: "#1C5A3A"
            fog: pitch.fog
            lit: false
        }
    }
    // The mown stripes, light and dark by turns.
    Repeater3D {
        model: ["#348A58", "#2E7D4F"]

        Model {
            id: stripes

            required property int index
            required property color modelData

            source: "#Rectangle"

            instancing: PitchStripes {
                breadth: pitch.breadth
                length: pitch.length
                parity: stripes.index
            }
            materials: StadiumMaterial {
                baseColor: stripes.modelData
                fog: pitch.fog
                lit: false
                tinted: true
            }
        }
    }
    Model {
        objectName: "pitchMarkings"
        source: "#Cube"

        instancing: PitchMarkings {
            breadth: pitch.breadth
            length: pitch.length
            lineWidth: pitch.marking
        }
        materials: StadiumMaterial {
            baseColor: "#E8F0EA"
            fog: pitch.fog
            lit: false
            tinted: true
        }
    }
    Repeater3D {
        model: [-1, 1]

        Model {
            required property int modelData

            position: Qt.vector3d(modelData * pitch.goalX, pitch.goalSize.y / 2, 0)
            scale: pitch.goalSize.times(0.01)
            source: "#Cube"

            materials: StadiumMaterial {
                baseColor: "#F2F5FA"
                fog: pitch.fog
                opacity: 0.55
            }
        }
    }
}
