import QtQuick
import QtQuick3D
import Tarnix.TeamsRealLife
import Tarnix.Ui

// A lit globe whose land and lit country are painted layers, turned so that its target faces the viewer.
View3D {
    id: view

    required property GlobeLeaguesScreen globe
    // Degrees; a flight takes the shorter way round. A view made again looks where the last one did.
    property real longitude: 0
    property real latitude: 0

    objectName: "globe"

    Component.onCompleted: {
        longitude = globe.target.x;
        latitude = globe.target.y;
    }

    environment: SceneEnvironment {
        antialiasingMode: SceneEnvironment.NoAA
        backgroundMode: SceneEnvironment.Transparent
    }

    Connections {
        function onFlightStarted() {
            const turn = ((view.globe.target.x - view.longitude) % 360 + 540) % 360 - 180;
            flight.stop();
            toLongitude.to = view.longitude + turn;
            toLatitude.to = view.globe.target.y;
            toLongitude.duration = toLatitude.duration = view.globe.flightTime;
            flight.start();
        }

        target: view.globe
    }
    ParallelAnimation {
        id: flight

        NumberAnimation {
            id: toLongitude

            easing.type: Easing.InOutCubic
            property: "longitude"
            target: view
        }
        NumberAnimation {
            id: toLatitude

            easing.type: Easing.InOutCubic
            property: "latitude"
            target: view
        }
    }
    PerspectiveCamera {
        clipFar: 2000
        clipNear: 10
        fieldOfView: 30
        // Zoom level 0 shows the whole globe, whose radius is 100.
        z: 420 / (1 + view.globe.zoom * 0.5)
    }
    DirectionalLight {
        brightness: 1.1
        eulerRotation.x: -25
        eulerRotation.y: -35
    }
    DirectionalLight {
        brightness: 0.35
        eulerRotation.y: 150
    }
    // Outside the material, which would otherwise outlive them on its way out.
    Texture {
        id: landTexture

        textureData: GlobeTexture {
            globe: view.globe
            layer: GlobeTexture.Countries
        }
    }
    Texture {
        id: litTexture

        textureData: GlobeTexture {
            globe: view.globe
            layer: GlobeTexture.Highlight
        }
    }
    Node {
        eulerRotation.x: view.latitude

        Node {
            eulerRotation.y: -view.longitude

            Model {
                scale: Qt.vector3d(2, 2, 2)
                source: "#Sphere"

                materials: CustomMaterial {
                    property TextureInput landMask: TextureInput {
                        texture: landTexture
                    }
                    property TextureInput litMask: TextureInput {
                        texture: litTexture
                    }
                    property color seaColor: Theme.raised
                    property color landColor: Theme.secondary
                    property color litColor: Theme.accent

                    fragmentShader: "qrc:/teams_real_life/assets/globe.frag"
                    shadingMode: CustomMaterial.Shaded
                    vertexShader: "qrc:/teams_real_life/assets/globe.vert"
                }
            }
        }
    }
}
