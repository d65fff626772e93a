pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import QtQuick3D.Helpers

// The four stands as rising steps, each with a row of spectators, and the roof girder over the main stand.
Node {
    id: stands

    required property real length
    required property real breadth
    property bool crowd: true
    property bool roofGirder: false
    readonly property int rows: 9
    /// Metres from the touchline to the first step.
    readonly property real apron: 7

    component Stand: Node {
        id: stand

        property real span

        Repeater3D {
            model: stands.rows

            Node {
                id: row

                required property int index

                position: Qt.vector3d(0, index * 0.9, index * 1.3)

                Model {
                    scale: Qt.vector3d(stand.span / 100, 0.009, 0.013)
                    source: "#Cube"
                    y: 0.45

                    materials: PrincipledMaterial {
                        baseColor: row.index % 2 ? "#2A3447" : "#323D52"
                        roughness: 0.9
                    }
                }
                Model {
                    instancing: RandomInstancing {
                        colorModel: RandomInstancing.HSV
                        instanceCount: Math.round(stand.span * 0.7)
                        randomSeed: row.index + Math.round(stand.span)

                        color: InstanceRange {
                            from: Qt.hsva(0, 0.25, 0.35)
                            to: Qt.hsva(1, 0.8, 0.95)
                        }
                        position: InstanceRange {
                            from: Qt.vector3d(-stand.span / 2, 1.2, -0.3)
                            to: Qt.vector3d(stand.span / 2, 1.35, 0.3)
                        }
                        scale: InstanceRange {
                            from: Qt.vector3d(0.0045, 0.006, 0.004)
                            to: Qt.vector3d(0.006, 0.008, 0.005)
                        }
                    }
                    source: "#Cube"
                    visible: stands.crowd

                    materials: PrincipledMaterial {
                        baseColor: "white"
                        roughness: 1
                    }
                }
            }
        }
    }

    Stand {
        span: stands.length + 12
        z: stands.breadth / 2 + stands.apron
    }
    Stand {
        eulerRotation.y: 180
        span: stands.length + 12
        z: -stands.breadth / 2 - stands.apron
    }
    Stand {
        eulerRotation.y: 90
        span: stands.breadth + 12
        x: stands.length / 2 + stands.apron
    }
    Stand {
        eulerRotation.y: -90
        span: stands.breadth + 12
        x: -stands.length / 2 - stands.apron
    }
    Model {
        position: Qt.vector3d(0, stands.rows * 0.9 + 6, -stands.breadth / 2 - stands.apron - 6)
        scale: Qt.vector3d((stands.length + 20) / 100, 0.006, 0.04)
        source: "#Cube"
        visible: stands.roofGirder

        materials: PrincipledMaterial {
            baseColor: "#93A0B8"
            metalness: 0.8
            roughness: 0.4
        }
    }
}
