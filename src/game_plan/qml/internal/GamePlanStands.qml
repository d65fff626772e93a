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
    property StadiumFog fog: null
    property bool crowd: true
    /// The camera that films the stands, which draw only what it may see; none draws all.
    property CameraManager camera: null
    property bool roofGirder: false
    /// The directional lights, when they alone light the stadium: the shell's flat inner faces then show in the light
    /// that these give each, drawn unlit. None lights them as any surface is.
    property list<DirectionalLight> lights
    /// Of the first two lights, the direction in which each shines times its brightness.
    readonly property vector3d firstLight: lights.length > 0 ? lights[0].forward.times(lights[0].brightness) : Qt.vector3d(0, 0, 0)
    readonly property vector3d secondLight: lights.length > 1 ? lights[1].forward.times(lights[1].brightness) : Qt.vector3d(0, 0, 0)
    readonly property int rows: 9
    /// Metres from the touchline to the first step.
    readonly property real apron: 7
    /// Metres: above where the upper edge of the steepest side view, on a tall narrow phone, meets the far shell.
    readonly property real shellHeight: 80
    /// Metres from the touchline or goal line to the middle of the shell's wall, a metre thick.
    readonly property real shellSetBack: apron + rows * 1.3 + 1
    /// Metres: the top of the upper tiers' crowd.
    readonly property real upperCrowdTop: 50
    /// Of each stand's crowd and each upper tier's along its length, each drawn only while the camera may see it.
    readonly property int crowdParts: 4

    // Whether the camera may see anything of the box between two corners.
    function sees(low: vector3d, high: vector3d): bool {
        if (!camera) {
            return true;
        }
        // The pose goes in as arguments, so that each binding reads it and runs again whenever the camera moves.
        return camera.SeesFrom(camera.position, camera.eulerRotation, camera.fieldOfView, low, high);
    }

    component Stand: Node {
        id: stand

        property real span
        /// The stand's extent in the stadium: its x and z along and back from the pitch, turned as the stand is.
        readonly property real front: stands.apron - 0.5
        readonly property real backEdge: stands.apron + stands.rows * 1.3 + 0.5
        readonly property real top: stands.rows * 0.9 + 2.2

        objectName: "stand"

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
                materials: StadiumMaterial {
                    baseColor: steps.modelData
                    fog: stands.fog
                    roughness: 0.9
                    tinted: true
                }
            }
        }
        // Built only for a dressing with a crowd, and once for all the stand's parts.
        readonly property StandCrowd crowdTable: StandCrowd {
            rows: stands.rows
            seed: Math.round(stand.span + stand.eulerRotation.y)
            span: stand.span
        }

        // The crowd in parts along the stand, each drawn only while the camera may see it.
        Repeater3D {
            model: stands.crowdParts

            Model {
                id: standCrowd

                required property int index
                readonly property real left: stand.span * (index / stands.crowdParts - 0.5)
                readonly property real right: left + stand.span / stands.crowdParts

                readonly property var box: stand.sceneBox(Qt.vector3d(left, 0, stand.front - stands.apron), Qt.vector3d(right, stand.top, stand.backEdge - stands.apron))

                visible: stands.crowd && stands.sees(box[0], box[1])

                geometry: CubeCopies {
                    high: Qt.vector3d(standCrowd.index === stands.crowdParts - 1 ? Infinity : standCrowd.right, Infinity, Infinity)
                    instancing: stands.crowd ? stand.crowdTable : null
                    low: Qt.vector3d(standCrowd.index === 0 ? -Infinity : standCrowd.left, -Infinity, -Infinity)
                }
                materials: StadiumMaterial {
                    facesLit: true
                    firstLight: stands.firstLight
                    flatFaces: true
                    fog: stands.fog
                    lit: stands.lights.length === 0
                    roughness: 1
                    secondLight: stands.secondLight
                }
            }
        }

        // The corners of the box in the stadium that holds the one between two corners in the stand.
        function sceneBox(low: vector3d, high: vector3d): var {
            // Read, so that a binding that calls this runs again when the stand moves.
            stand.position;
            stand.eulerRotation;
            const a = mapPositionToScene(low);
            const b = mapPositionToScene(high);
            return [Qt.vector3d(Math.min(a.x, b.x), Math.min(a.y, b.y), Math.min(a.z, b.z)), Qt.vector3d(Math.max(a.x, b.x), Math.max(a.y, b.y), Math.max(a.z, b.z))];
        }
    }

    Stand {
        id: near

        span: stands.length + 12
        visible: stands.sees(Qt.vector3d(-span / 2, 0, stands.breadth / 2 + front), Qt.vector3d(span / 2, top, stands.breadth / 2 + backEdge))
        z: stands.breadth / 2 + stands.apron
    }
    Stand {
        eulerRotation.y: 180
        span: near.span
        visible: stands.sees(Qt.vector3d(-span / 2, 0, -stands.breadth / 2 - backEdge), Qt.vector3d(span / 2, top, -stands.breadth / 2 - front))
        z: -stands.breadth / 2 - stands.apron
    }
    Stand {
        eulerRotation.y: 90
        span: stands.breadth + 12
        visible: stands.sees(Qt.vector3d(stands.length / 2 + front, 0, -span / 2), Qt.vector3d(stands.length / 2 + backEdge, top, span / 2))
        x: stands.length / 2 + stands.apron
    }
    Stand {
        eulerRotation.y: -90
        span: stands.breadth + 12
        visible: stands.sees(Qt.vector3d(-stands.length / 2 - backEdge, 0, -span / 2), Qt.vector3d(-stands.length / 2 - front, top, span / 2))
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
            readonly property real back: stands.shellSetBack
            readonly property real face: across ? stands.breadth + 2 * back : stands.length + 2 * back
            readonly property real upperCrowdBottom: stands.rows * 0.9 + 3
            /// Of the lights, what falls on the shell's inner face, towards the pitch.
            readonly property real lightShare: {
                let share = 0;
                for (let i = 0; i < stands.lights.length; ++i) {
                    const light = stands.lights[i];
                    share += light.brightness * Math.max(0, wall.modelData.dotProduct(light.forward));
                }
                return share;
            }
            // Built only for a dressing with a crowd, and once for all the tier's parts.
            readonly property RandomInstancing crowdTable: RandomInstancing {
                colorModel: RandomInstancing.HSV
                instanceCount: Math.round(wall.face * 6)
                randomSeed: Math.round(wall.modelData.x * 3 + wall.modelData.z * 7 + 11)

                color: InstanceRange {
                    from: Qt.hsva(0, 0.25, 0.3)
                    to: Qt.hsva(1, 0.8, 0.9)
                }
                position: InstanceRange {
                    from: wall.across ? Qt.vector3d(-0.8 * wall.modelData.x, wall.upperCrowdBottom, -wall.face / 2) : Qt.vector3d(-wall.face / 2, wall.upperCrowdBottom, -0.8 * wall.modelData.z)
                    to: wall.across ? Qt.vector3d(-0.6 * wall.modelData.x, stands.upperCrowdTop, wall.face / 2) : Qt.vector3d(wall.face / 2, stands.upperCrowdTop, -0.6 * wall.modelData.z)
                }
                scale: InstanceRange {
                    from: Qt.vector3d(0.011, 0.016, 0.011)
                    to: Qt.vector3d(0.016, 0.02, 0.016)
                }
            }

            objectName: "shell"
            position: across ? Qt.vector3d(modelData.x * (stands.length / 2 + back), 0, 0) : Qt.vector3d(0, 0, modelData.z * (stands.breadth / 2 + back))
            // The shell's inner face, a metre thick, with the upper tiers' crowd before it. A camera behind the own
            // goal's shell and below its top, as from behind that goal, looks over the concourse through where it
            // stands.
            visible: {
                if (stands.camera && modelData.x < 0 && stands.camera.behindOwnShell)
                    return false;
                const half = (across ? stands.breadth : stands.length) / 2 + back;
                const low = across ? Qt.vector3d(position.x - 1, 0, -half) : Qt.vector3d(-half, 0, position.z - 1);
                const high = across ? Qt.vector3d(position.x + 1, stands.shellHeight, half) : Qt.vector3d(half, stands.shellHeight, position.z + 1);
                return stands.sees(low, high);
            }

            Model {
                scale: wall.across ? Qt.vector3d(0.01, stands.shellHeight / 100, (stands.breadth + 2 * wall.back) / 100) : Qt.vector3d((stands.length + 2 * wall.back) / 100, stands.shellHeight / 100, 0.01)
                source: "#Cube"
                y: stands.shellHeight / 2

                materials: StadiumMaterial {
                    baseColor: "#2A3447"
                    fog: stands.fog
                    lightShare: wall.lightShare
                    lit: stands.lights.length === 0
                    roughness: 1
                }
            }
            // The upper tiers' crowd over the shell's inner face, from above the stand up to where the side view's
            // upper edge meets it, so that the view is stadium to its top.
            Repeater3D {
                model: stands.crowdParts

                Model {
                    id: upperCrowd

                    required property int index
                    /// Along the face, from the wall's middle.
                    readonly property real left: wall.face * (index / stands.crowdParts - 0.5)
                    readonly property real right: left + wall.face / stands.crowdParts

                    visible: {
                        if (!stands.crowd)
                            return false;
                        const low = wall.across ? Qt.vector3d(wall.position.x - 1, wall.upperCrowdBottom - 1, left) : Qt.vector3d(left, wall.upperCrowdBottom - 1, wall.position.z - 1);
                        const high = wall.across ? Qt.vector3d(wall.position.x + 1, stands.upperCrowdTop + 1, right) : Qt.vector3d(right, stands.upperCrowdTop + 1, wall.position.z + 1);
                        return stands.sees(low, high);
                    }

                    geometry: CubeCopies {
                        high: {
                            const along = upperCrowd.index === stands.crowdParts - 1 ? Infinity : upperCrowd.right;
                            return wall.across ? Qt.vector3d(Infinity, Infinity, along) : Qt.vector3d(along, Infinity, Infinity);
                        }
                        low: {
                            const along = upperCrowd.index === 0 ? -Infinity : upperCrowd.left;
                            return wall.across ? Qt.vector3d(-Infinity, -Infinity, along) : Qt.vector3d(along, -Infinity, -Infinity);
                        }

                        instancing: stands.crowd ? wall.crowdTable : null
                    }
                    materials: StadiumMaterial {
                        baseColor: "white"
                        facesLit: true
                        firstLight: stands.firstLight
                        flatFaces: true
                        fog: stands.fog
                        lit: stands.lights.length === 0
                        roughness: 1
                        secondLight: stands.secondLight
                    }
                }
            }
            Model {
                source: "#Cube"

                instancing: ShellBands {
                    across: wall.across
                    face: wall.face
                }
                materials: StadiumMaterial {
                    fog: stands.fog
                    lit: false
                    tinted: true
                }
            }
        }
    }
    // The concourse round the shell, so that a view that looks down over the near stand sees ground there rather than
    // the night.
    Model {
        eulerRotation.x: -90
        scale: Qt.vector3d(6, 6, 1)
        source: "#Rectangle"
        // Only the side view, and the moves to and from it, look out over a stand; touch is off for all of them.
        visible: !stands.camera || !stands.camera.touchControls
        y: -0.05

        materials: StadiumMaterial {
            baseColor: "#1B2333"
            fog: stands.fog
            lit: false
        }
    }
    Model {
        position: Qt.vector3d(0, stands.rows * 0.9 + 6, -stands.breadth / 2 - stands.apron - 6)
        scale: Qt.vector3d((stands.length + 20) / 100, 0.006, 0.04)
        source: "#Cube"
        visible: stands.roofGirder

        materials: StadiumMaterial {
            baseColor: "#93A0B8"
            fog: stands.fog
            metalness: 0.8
            roughness: 0.4
        }
    }
}
