pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import Tarnix.GamePlan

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
    /// Metres.
    readonly property real shellHeight: 64
    /// Metres: the top of the upper tiers' crowd.
    readonly property real upperCrowdTop: 50

    component Stand: Node {
        id: stand

        property real span

        // The steps, dark and light by turns.
        Repeater3D {
            model: ["#323D52", "#2A3447"]

            Model {
                id: steps

                required property int index
                required property color modelData

                source: "#Cube"

                instancing: StandSteps {
                    parity: steps.index
                    rows: stands.rows
                    span: stand.span
                }
                materials: PrincipledMaterial {
                    baseColor: steps.modelData
                    roughness: 0.9
                }
            }
        }
        Repeater3D {
            model: stands.rows

            Node {
                id: row

                required property int index

                position: Qt.vector3d(0, index * 0.9, index * 1.3)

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
    // The stadium's shell behind the top rows, tall enough that the side view, which looks down across the pitch
    // with a wide lens, sees stadium up to its top edge rather than the night above it.
    Repeater3D {
        model: [Qt.vector3d(0, 0, 1), Qt.vector3d(0, 0, -1), Qt.vector3d(1, 0, 0), Qt.vector3d(-1, 0, 0)]

        Node {
            id: wall

            required property vector3d modelData
            readonly property bool across: modelData.x !== 0
            readonly property real back: stands.apron + stands.rows * 1.3 + 1

            position: across ? Qt.vector3d(modelData.x * (stands.length / 2 + back), 0, 0) : Qt.vector3d(0, 0, modelData.z * (stands.breadth / 2 + back))

            Model {
                scale: wall.across ? Qt.vector3d(0.01, stands.shellHeight / 100, (stands.breadth + 2 * wall.back) / 100) : Qt.vector3d((stands.length + 2 * wall.back) / 100, stands.shellHeight / 100, 0.01)
                source: "#Cube"
                y: stands.shellHeight / 2

                materials: PrincipledMaterial {
                    baseColor: "#2A3447"
                    roughness: 1
                }
            }
            // The upper tiers' crowd over the shell's inner face, from above the stand up to where the side view's
            // upper edge meets it, so that the view is stadium to its top.
            Model {
                id: upperCrowd

                readonly property real face: wall.across ? stands.breadth + 2 * wall.back : stands.length + 2 * wall.back

                instancing: RandomInstancing {
                    colorModel: RandomInstancing.HSV
                    instanceCount: Math.round(upperCrowd.face * 6)
                    randomSeed: Math.round(wall.modelData.x * 3 + wall.modelData.z * 7 + 11)

                    color: InstanceRange {
                        from: Qt.hsva(0, 0.25, 0.3)
                        to: Qt.hsva(1, 0.8, 0.9)
                    }
                    position: InstanceRange {
                        from: wall.across ? Qt.vector3d(-0.8 * wall.modelData.x, stands.rows * 0.9 + 3, -upperCrowd.face / 2) : Qt.vector3d(-upperCrowd.face / 2, stands.rows * 0.9 + 3, -0.8 * wall.modelData.z)
                        to: wall.across ? Qt.vector3d(-0.6 * wall.modelData.x, stands.upperCrowdTop, upperCrowd.face / 2) : Qt.vector3d(upperCrowd.face / 2, stands.upperCrowdTop, -0.6 * wall.modelData.z)
                    }
                    scale: InstanceRange {
                        from: Qt.vector3d(0.011, 0.016, 0.011)
                        to: Qt.vector3d(0.016, 0.02, 0.016)
                    }
                }
                source: "#Cube"
                visible: stands.crowd

                materials: PrincipledMaterial {
                    baseColor: "white"
                    roughness: 1
                }
            }
            Repeater3D {
                // The lit fronts of its upper tiers, and the floodlights along its top.
                model: 5

                Model {
                    id: band

                    required property int index

                    scale: wall.across ? Qt.vector3d(0.012, 0.006, (stands.breadth + 2 * wall.back) / 100) : Qt.vector3d((stands.length + 2 * wall.back) / 100, 0.006, 0.012)
                    source: "#Cube"
                    y: 12 + band.index * 12

                    materials: PrincipledMaterial {
                        baseColor: band.index === 4 ? "#F2F5FA" : "#5A6680"
                        lighting: PrincipledMaterial.NoLighting
                    }
                }
            }
        }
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
