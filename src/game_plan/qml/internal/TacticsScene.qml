pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tarnix.GamePlan
import Tarnix.Ui

// The tactics view's 3D pitch, its figures and ball, and the names over them.
Item {
    id: scene3d

    required property TacticsManager tactics
    required property OppositionManager opposition
    /// Controls laid over the view, which the names keep clear of.
    property var keepClear: []
    // On a view wider than tall the pitch lies on its side, its own goal at the left, as the squad pitch does.
    readonly property bool lying: width > height
    /// The part of the pitch map in view: the framed part, its length up the view or, on its side, across it.
    readonly property rect shown: {
        const aspect = Math.max(0.1, width / Math.max(1, height));
        return tactics.ShownPart(tactics.framed, lying ? aspect : 1 / aspect);
    }

    /// The point of the pitch map `height` up from the pitch, as the view draws it after `frame` frames: a view maps
    /// its points with the camera of the frame it last drew, and every point to its corner before the first.
    function drawn(mapX: real, mapY: real, height: real, frame: int): vector3d {
        // Read, so that a binding that calls this runs again whenever the view turns or changes shape.
        tactics.pitchRotation;
        shown;
        lying;
        scene.width;
        scene.height;
        return frame > 0 ? scene.mapFrom3DScene(pitch.mapPositionToScene(Qt.vector3d(mapX, mapY, height))) : Qt.vector3d(0, 0, -1);
    }

    View3D {
        id: scene

        anchors.fill: parent
        camera: camera

        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.Medium
            backgroundMode: SceneEnvironment.Color
            clearColor: Theme.background
        }

        PerspectiveCamera {
            id: camera

            clipFar: 1000
            clipNear: 1
            fieldOfView: 60
            // All of the part of the pitch shown, however the finger turns it.
            position: scene3d.tactics.CameraPosition(scene3d.shown, scene3d.tactics.pitchRotation, scene3d.lying, scene3d.width / Math.max(1, scene3d.height), fieldOfView)
        }
        DirectionalLight {
            brightness: 1
            eulerRotation: Qt.vector3d(-30, 20, 0)
            visible: scene3d.tactics.tacticsMode
        }
        Node {
            // The scene's frame turns the other way about x from the angles' own: a finger up tilts the far
            // end away.
            eulerRotation: Qt.vector3d(-scene3d.tactics.pitchRotation.x, scene3d.tactics.pitchRotation.y, scene3d.tactics.pitchRotation.z)

            Node {
                id: pitch

                // The shown part's centre stands at the scene's, about which it lies on its side and turns.
                eulerRotation.z: scene3d.lying ? -90 : 0
                pivot: Qt.vector3d(scene3d.shown.x + scene3d.shown.width / 2, scene3d.shown.y + scene3d.shown.height / 2, 0)

                Node {
                    // The game plan's pitch, turned so that its length runs up the map and its grass faces the
                    // camera.
                    eulerRotation.z: 90
                    position: Qt.vector3d(scene3d.tactics.mapWidth / 2, scene3d.tactics.mapHeight, 0)

                    GamePlanPitch {
                        id: grass

                        breadth: scene3d.tactics.mapWidth
                        camera: scene.camera as PerspectiveCamera
                        eulerRotation.x: 90
                        length: 2 * scene3d.tactics.mapHeight
                        viewSize: Qt.size(scene.width, scene.height)
                    }
                }
                Repeater3D {
                    model: scene3d.tactics.figures

                    Node {
                        required property real mapX
                        required property real mapY
                        required property int index

                        position: Qt.vector3d(mapX, mapY, 0)

                        GamePlanFigure {
                            eulerRotation.x: 90
                            figureX: 0
                            figureZ: 0
                            heading: 90
                            index: parent.index // qmllint disable
                            opponent: false
                            running: false
                        }
                    }
                }
                Node {
                    // The opposition stands from the far corner, turned round, by the own rule.
                    visible: scene3d.tactics.oppositionShown

                    Repeater3D {
                        model: scene3d.opposition.formation

                        Node {
                            required property var modelData
                            required property int index
                            readonly property point at: scene3d.tactics.OpponentAt(Qt.point(modelData.x, modelData.y))

                            eulerRotation.z: 180
                            position: Qt.vector3d(at.x, at.y, 0)

                            GamePlanFigure {
                                eulerRotation.x: 90
                                figureX: 0
                                figureZ: 0
                                heading: -90
                                index: 20 + parent.index // qmllint disable
                                opponent: true
                                running: false
                            }
                        }
                    }
                }
                Model {
                    id: ballModel

                    objectName: "ball"
                    position: Qt.vector3d(scene3d.tactics.mapWidth / 2, scene3d.tactics.mapHeight, 0.7)
                    scale: Qt.vector3d(0.014, 0.014, 0.014)
                    source: "#Sphere"
                    visible: scene3d.tactics.tacticsMode

                    materials: PrincipledMaterial {
                        baseColor: "#F2F5FA"
                        roughness: 0.4
                    }

                    NumberAnimation on eulerRotation.z {
                        duration: 90000
                        from: 0
                        loops: Animation.Infinite
                        // Only while it is in sight, so that a covered or hidden view draws nothing.
                        running: scene3d.tactics.tacticsMode && scene3d.visible
                        to: 360
                    }
                }
            }
        }
    }
    Repeater {
        id: names

        // Upright however the pitch turns.
        model: scene3d.tactics.figures

        FigureNameLabel {
            required property real mapX
            required property real mapY
            required property int position

            // The top of GamePlanFigure's head, which stands up from the pitch.
            anchorPoint: scene3d.drawn(mapX, mapY, 2.98, spread.frame)
            footPoint: scene3d.drawn(mapX, mapY, 0, spread.frame)
            fieldOfView: camera.fieldOfView
            // Eleven names fit a pitch of a small phone in the smaller type.
            compact: scene3d.height < 320
        }
    }
    // The opposition's figures, unnamed, which no name may cover.
    Repeater {
        id: opponents

        model: scene3d.tactics.oppositionShown ? scene3d.opposition.formation : []

        FigureNameLabel {
            required property var modelData
            readonly property point at: scene3d.tactics.OpponentAt(Qt.point(modelData.x, modelData.y))

            anchorPoint: scene3d.drawn(at.x, at.y, 2.98, spread.frame)
            fieldOfView: camera.fieldOfView
            footPoint: scene3d.drawn(at.x, at.y, 0, spread.frame)
            label: ""
        }
    }
    // The goals and the ball, which no name may cover.
    component Drawn: DrawnBox {
        frame: spread.frame
        view3d: scene
    }
    Drawn {
        id: ownGoal

        centre: Qt.vector3d(-grass.goalX, grass.goalSize.y / 2, 0)
        node: grass
        objectName: "ownGoal"
        size: grass.goalSize
    }
    Drawn {
        id: opponentGoal

        centre: Qt.vector3d(grass.goalX, grass.goalSize.y / 2, 0)
        node: grass
        objectName: "opponentGoal"
        size: grass.goalSize
    }
    Drawn {
        id: ballArea

        centre: ballModel.position
        node: pitch
        objectName: "ballArea"
        shown: ballModel.visible
        size: ballModel.scale.times(100)
    }
    FigureLabelSpread {
        id: spread

        objectName: "figureNames"
        keepClear: scene3d.keepClear.concat([ownGoal, opponentGoal, ballArea])
        repeater: names
        unnamed: opponents
        running: scene3d.visible
    }
    DragHandler {
        property point last

        maximumPointCount: 1
        target: null

        // From where the finger came down: the way to the drag threshold turns the pitch too.
        onActiveChanged: last = centroid.pressPosition
        onCentroidChanged: {
            if (active) {
                // Upward is positive, as the angles count it.
                scene3d.tactics.RotatePitch(centroid.position.x - last.x, last.y - centroid.position.y);
                last = centroid.position;
            }
        }
    }
}
