pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tarnix.GamePlan
import Tarnix.Ui

// The stadium as the game plan dresses it: pitch, stands and crowd, both elevens, their offside lines and the
// camera. Metres, y up; the pitch's length runs along x, the user's goal at −x.
Item {
    id: scene

    required property GameplanManager gameplan
    readonly property CameraManager cameraManager: gameplan.camera
    readonly property StadiumController dressing: gameplan.stadium
    readonly property real length: gameplan.pitchLength
    readonly property real breadth: gameplan.pitchBreadth
    /// The pack camera's vertical field of view in degrees; the reveal's screen sets it for the window's shape.
    property real packFieldOfView: 10
    readonly property bool packCameraActive: cameraManager.activeCamera === CameraManager.PackOpenerCam
    /// The grass and the stands, whose extents the view's framing answers to.
    readonly property GamePlanPitch grassNode: pitch
    readonly property GamePlanStands standsNode: stands
    readonly property bool filmsThroughGlitch: packCameraActive && dressing.packOpenerPostProcessing
    /// The fog that every surface fades into, in the theme's background. From above everything lies nearer than it
    /// begins, so it is shown only in the side view; it lies as far from the stadium as on a wide view, where the side
    /// view stands further back.
    readonly property StadiumFog fog: StadiumFog {
        colour: Theme.background
        end: scene.gameplan.fog.fogEndDistance + scene.cameraManager.sideViewSetBack
        mode: scene.gameplan.fog.fogMode
        shown: scene.gameplan.fog.isFogActive && scene.cameraManager.sideViewCamSelected && !scene.filmsThroughGlitch
        start: scene.gameplan.fog.fogStartDistance + scene.cameraManager.sideViewSetBack
    }

    // A loader may size the stadium before it hands the game plan over.
    onWidthChanged: cameraManager?.SetViewShape(width, height)
    onHeightChanged: cameraManager?.SetViewShape(width, height)
    Component.onCompleted: cameraManager.SetViewShape(width, height)

    View3D {
        id: view

        anchors.fill: parent
        camera: scene.packCameraActive ? packCamera : gamePlanCamera
        objectName: "stadiumView"

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            // Nothing lies behind the stadium, so the night there is all fog.
            clearColor: scene.fog.shown ? scene.fog.dense : Theme.background
            // The surfaces give the colours as the screen shows them, the fog mixed in.
            tonemapMode: SceneEnvironment.TonemapModeNone
            // The pack camera films through the glitch.
            effects: scene.filmsThroughGlitch ? [glitch] : []
        }

        Effect {
            id: glitch

            // Seconds; the flags pass 1 for on and 0 for off.
            property real time
            property real glitchInterval: 5
            property real glitchRate: 0.9
            property real resHorizontal: 640
            property real resVertical: 480
            property real whiteNoiseIntensity: 1
            property real waveNoiseIntensity: 1
            property color glitchColor: "white"
            property real blockGlitchEnabled: 1
            property real shakeGlitchEnabled: 1
            property real scanlineGlitchEnabled: 1
            property real rgbShiftIntensity: 1

            passes: Pass {
                shaders: Shader {
                    shader: "qrc:/game_plan/assets/glitch.frag"
                    stage: Shader.Fragment
                }
            }

            NumberAnimation on time {
                duration: 1000000
                from: 0
                loops: Animation.Infinite
                // Only while the reveal films, so that the game plan at rest draws nothing.
                running: scene.packCameraActive && scene.dressing.packOpenerPostProcessing && scene.visible
                to: 1000
            }
        }

        PerspectiveCamera {
            id: gamePlanCamera

            clipFar: 1000
            clipNear: 0.5
            eulerRotation: scene.cameraManager.eulerRotation
            fieldOfView: scene.cameraManager.fieldOfView
            position: scene.cameraManager.position
        }
        // On the near touchline, a long lens across the pitch to the main stand and its roof girder.
        PerspectiveCamera {
            id: packCamera

            clipFar: 1000
            clipNear: 0.5
            eulerRotation: Qt.vector3d(1, 0, 0)
            fieldOfView: scene.packFieldOfView
            objectName: "packCamera"
            position: Qt.vector3d(0, 5, scene.breadth / 2)
        }
        DirectionalLight {
            brightness: 0.25
            eulerRotation: Qt.vector3d(-25, 0, 0)
            objectName: "PackOpenerLight"
            visible: scene.dressing.packOpenerLights
        }
        PointLight {
            brightness: 0.8
            color: Theme.accent
            constantFade: 1
            linearFade: 0
            objectName: "packOpenerPointLight"
            position: Qt.vector3d(0, 8, -scene.breadth / 2)
            quadraticFade: 0
            visible: scene.dressing.packOpenerLights
        }
        SpotLight {
            brightness: 0.6
            coneAngle: 30
            eulerRotation: Qt.vector3d(-11, -15, 0)
            innerConeAngle: 15
            position: Qt.vector3d(-20, 20, scene.breadth / 2)
            quadraticFade: 0
            visible: scene.dressing.packOpenerLights
        }
        SpotLight {
            brightness: 0.6
            coneAngle: 30
            eulerRotation: Qt.vector3d(-11, 15, 0)
            innerConeAngle: 15
            position: Qt.vector3d(20, 20, scene.breadth / 2)
            quadraticFade: 0
            visible: scene.dressing.packOpenerLights
        }
        DirectionalLight {
            id: keyLight

            brightness: 0.9
            eulerRotation: Qt.vector3d(-55, -30, 0)
            visible: scene.dressing.stadiumLight
        }
        DirectionalLight {
            id: backLight

            brightness: 0.35
            eulerRotation: Qt.vector3d(-40, 150, 0)
            visible: scene.dressing.stadiumLight
        }
        GamePlanPitch {
            id: pitch

            breadth: scene.breadth
            camera: view.camera as PerspectiveCamera
            fog: scene.fog
            length: scene.length
            viewSize: Qt.size(view.width, view.height)
            visible: scene.dressing.stadium
        }
        GamePlanStands {
            id: stands

            breadth: scene.breadth
            camera: scene.packCameraActive ? null : scene.cameraManager
            crowd: scene.dressing.crowd
            fog: scene.fog
            length: scene.length
            lights: scene.dressing.stadiumLight && !scene.dressing.packOpenerLights ? [keyLight, backLight] : []
            roofGirder: scene.dressing.stadiumRoofGirder
            visible: scene.dressing.stadium
        }
        // Both elevens, each part of all 22 figures in one draw: torsos in the kits, heads, legs in the shorts'
        // colours, and the dots on the grass under them.
        Model {
            objectName: "figureTorsos"
            visible: scene.dressing.teams

            geometry: FigureCylinderGeometry {
            }
            instancing: FigureParts {
                figures: scene.gameplan.figures
                opponentColour: Theme.secondSide
                ownColour: Theme.accent
                part: FigureParts.Torso
            }
            materials: StadiumMaterial {
                fog: scene.fog
                roughness: 0.6
                tinted: true
            }
        }
        Model {
            visible: scene.dressing.teams

            geometry: FigureHeadGeometry {
            }
            instancing: FigureParts {
                figures: scene.gameplan.figures
                part: FigureParts.Head
            }
            materials: StadiumMaterial {
                baseColor: "#C99A78"
                fog: scene.fog
                roughness: 0.7
                tinted: true
            }
        }
        Model {
            visible: scene.dressing.teams

            geometry: FigureCylinderGeometry {
            }
            instancing: FigureParts {
                figures: scene.gameplan.figures
                opponentColour: "#1B2333"
                ownColour: "#F2F5FA"
                part: FigureParts.Legs
            }
            materials: StadiumMaterial {
                fog: scene.fog
                roughness: 0.8
                tinted: true
            }
        }
        Model {
            visible: scene.dressing.teams && scene.gameplan.hud

            geometry: FigureCylinderGeometry {
            }
            instancing: FigureParts {
                figures: scene.gameplan.figures
                opponentColour: Theme.secondSide
                ownColour: Theme.accent
                part: FigureParts.Dot
            }
            materials: StadiumMaterial {
                fog: scene.fog
                lit: false
                opacity: 0.7
                tinted: true
            }
        }
        Model {
            objectName: "offsideLine"
            position: Qt.vector3d(scene.gameplan.offsideLineX, 0.03, 0)
            scale: Qt.vector3d(0.0025, 0.0004, scene.breadth / 100)
            source: "#Cube"
            visible: scene.gameplan.hud && scene.dressing.offsideLines

            materials: StadiumMaterial {
                baseColor: Theme.accent
                fog: scene.fog
                lit: false
                opacity: 0.8
            }
        }
        Model {
            position: Qt.vector3d(scene.gameplan.opponentOffsideLineX, 0.03, 0)
            scale: Qt.vector3d(0.0025, 0.0004, scene.breadth / 100)
            source: "#Cube"
            visible: scene.gameplan.hud && scene.dressing.offsideLines

            materials: StadiumMaterial {
                baseColor: Theme.secondSide
                fog: scene.fog
                lit: false
                opacity: 0.8
            }
        }
    }
    // The own figures' names, drawn over the view at their heads, so that they read upright from every side.
    Repeater {
        id: names

        model: scene.gameplan.figures

        FigureNameLabel {
            required property real figureX
            required property real figureZ

            /// The figure's point `height` up, as the view draws it.
            function drawn(height) {
                // Moves with the camera as well as with the figure.
                scene.cameraManager.position;
                scene.cameraManager.eulerRotation;
                scene.cameraManager.fieldOfView;
                view.width;
                view.height;
                // Before the first frame the view maps every point to its corner.
                return spread.frame > 0 ? view.mapFrom3DScene(Qt.vector3d(figureX, height, figureZ)) : Qt.vector3d(0, 0, -1);
            }

            // The top of GamePlanFigure's head, 1.6 times life size.
            anchorPoint: drawn(2.98)
            footPoint: drawn(0)
            fieldOfView: scene.cameraManager.fieldOfView
            // Eleven long names keep near their figures on a small phone in the smaller type.
            compact: scene.width < 400 || scene.height < 320
            wanted: scene.gameplan.hud && scene.dressing.teams
        }
    }
    // The goals, which no name may cover.
    component Goal: DrawnBox {
        required property int end

        centre: Qt.vector3d(end * pitch.goalX, pitch.goalSize.y / 2, 0)
        frame: spread.frame
        node: pitch
        shown: scene.dressing.stadium
        size: pitch.goalSize
        view3d: view
    }
    Goal {
        id: ownGoal

        end: -1
        objectName: "ownGoal"
    }
    Goal {
        id: opponentGoal

        end: 1
        objectName: "opponentGoal"
    }
    FigureLabelSpread {
        id: spread

        keepClear: [ownGoal, opponentGoal]
        objectName: "figureNames"
        repeater: names
        running: scene.visible && scene.gameplan.hud && scene.dressing.teams
    }
    // From above, a finger pans and two pinch; from the side the view follows the play alone.
    DragHandler {
        property point last

        enabled: scene.cameraManager.touchControls
        target: null

        onActiveChanged: last = centroid.position
        onCentroidChanged: {
            if (active) {
                scene.cameraManager.Pan((centroid.position.x - last.x) / scene.height, (last.y - centroid.position.y) / scene.height);
                last = centroid.position;
            }
        }
    }
    PinchHandler {
        property real last: 1

        enabled: scene.cameraManager.touchControls
        target: null

        onActiveChanged: last = 1
        onActiveScaleChanged: {
            scene.cameraManager.Zoom(activeScale / last);
            last = activeScale;
        }
    }
    WheelHandler {
        enabled: scene.cameraManager.touchControls

        onWheel: event => scene.cameraManager.Zoom(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
    }
}
