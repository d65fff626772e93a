pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D

// The grass with its mown stripes, the markings and the goals.
Node {
    id: pitch

    required property real length
    required property real breadth
    readonly property real marking: 0.12

    component Marking: Model {
        property real across
        property real along

        scale: Qt.vector3d(along / 100, 0.0002, across / 100)
        source: "#Cube"
        y: 0.02

        materials: PrincipledMaterial {
            baseColor: "#E8F0EA"
            lighting: PrincipledMaterial.NoLighting
        }
    }

    // The surround beyond the lines.
    Model {
        scale: Qt.vector3d((pitch.length + 16) / 100, 1, (pitch.breadth + 12) / 100)
        source: "#Rectangle"
        eulerRotation.x: -90
        y: -0.01

        materials: PrincipledMaterial {
            baseColor: "#1C5A3A"
            roughness: 1
        }
    }
    Repeater3D {
        model: 12

        Model {
            required property int index

            eulerRotation.x: -90
            scale: Qt.vector3d(pitch.length / 12 / 100, pitch.breadth / 100, 1)
            source: "#Rectangle"
            x: -pitch.length / 2 + (index + 0.5) * pitch.length / 12

            materials: PrincipledMaterial {
                baseColor: index % 2 ? "#2E7D4F" : "#348A58" // qmllint disable unqualified
                roughness: 1
            }
        }
    }
    Marking { along: pitch.length; across: pitch.marking; z: -pitch.breadth / 2 }
    Marking { along: pitch.length; across: pitch.marking; z: pitch.breadth / 2 }
    Marking { along: pitch.marking; across: pitch.breadth; x: -pitch.length / 2 }
    Marking { along: pitch.marking; across: pitch.breadth; x: pitch.length / 2 }
    Marking { along: pitch.marking; across: pitch.breadth }
    Repeater3D {
        // The penalty areas, 16.5 m deep and 40.3 m wide, at each end.
        model: [-1, 1]

        Node {
            required property int modelData

            x: modelData * (pitch.length / 2 - 8.25)

            Marking { along: 16.5; across: pitch.marking; z: -20.15 }
            Marking { along: 16.5; across: pitch.marking; z: 20.15 }
            Marking { along: pitch.marking; across: 40.3; x: -modelData * 8.25 } // qmllint disable unqualified
            Model {
                // The goal, 7.32 m wide and 2.44 m high, just behind the line.
                position: Qt.vector3d(parent.modelData * 8.25 + parent.modelData * 0.6, 1.22, 0) // qmllint disable
                scale: Qt.vector3d(0.012, 0.0244, 0.0732)
                source: "#Cube"

                materials: PrincipledMaterial {
                    baseColor: "#F2F5FA"
                    opacity: 0.55
                }
            }
        }
    }
    Repeater3D {
        // The centre circle, 9.15 m across, of short pieces.
        model: 36

        Marking {
            required property int index

            across: pitch.marking
            along: 1.7
            eulerRotation.y: index * 10 + 90
            x: 9.15 * Math.cos(index * Math.PI / 18)
            z: -9.15 * Math.sin(index * Math.PI / 18)
        }
    }
}
