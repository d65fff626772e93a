pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tarnix.GamePlan
import Tarnix.Ui

// One figure of the game plan: a player with a run cycle and a dot under him.
Node {
    id: figure

    required property real figureX
    required property real figureZ
    required property real heading
    required property bool running
    required property bool opponent
    required property int index
    property bool hud: true
    readonly property color kit: opponent ? Theme.secondSide : Theme.accent
    property real stride

    objectName: "figure" + index
    position: Qt.vector3d(figureX, 0, figureZ)

    SequentialAnimation on stride {
        loops: Animation.Infinite
        running: figure.running && figure.visible

        NumberAnimation {
            duration: 180
            easing.type: Easing.InOutSine
            from: -35
            to: 35
        }
        NumberAnimation {
            duration: 180
            easing.type: Easing.InOutSine
            from: 35
            to: -35
        }
    }
    Behavior on stride {
        enabled: !figure.running

        NumberAnimation {
            duration: 150
        }
    }

    Node {
        eulerRotation.y: figure.heading
        // Larger than life, so that they read from the stands.
        scale: Qt.vector3d(1.6, 1.6, 1.6)

        Model {
            // Torso.
            position: Qt.vector3d(0, 1.25, 0)
            scale: Qt.vector3d(0.0032, 0.0062, 0.0048)
            source: "#Cylinder"

            materials: PrincipledMaterial {
                baseColor: figure.kit
                roughness: 0.6
            }
        }
        Model {
            position: Qt.vector3d(0, 1.73, 0)
            scale: Qt.vector3d(0.0026, 0.0028, 0.0026)

            geometry: FigureHeadGeometry {
            }

            materials: PrincipledMaterial {
                baseColor: "#C99A78"
                roughness: 0.7
            }
        }
        Repeater3D {
            model: [-1, 1]

            Node {
                id: hip

                required property int modelData

                eulerRotation.z: figure.stride * modelData
                position: Qt.vector3d(0, 0.92, 0.11 * modelData)

                Model {
                    position: Qt.vector3d(0, -0.46, 0)
                    scale: Qt.vector3d(0.0016, 0.0092, 0.0016)
                    source: "#Cylinder"

                    materials: PrincipledMaterial {
                        baseColor: figure.opponent ? "#1B2333" : "#F2F5FA"
                        roughness: 0.8
                    }
                }
            }
        }
    }
    Model {
        // The dot on the grass.
        scale: Qt.vector3d(0.022, 0.0002, 0.022)
        source: "#Cylinder"
        visible: figure.hud
        y: 0.025

        materials: PrincipledMaterial {
            baseColor: Qt.alpha(figure.kit, 0.7)
            lighting: PrincipledMaterial.NoLighting
        }
    }
}
