import QtQuick
import QtQuick3D
import Tarnix.TeamsRealLife
import Tarnix.Ui

// A lit globe whose land and lit country are painted layers, turned so that its target faces the viewer.
View3D {
    id: view

    required property GlobeLeaguesScreen globe
    // Degrees; a flight takes the shorter way round.
    property real longitude: 10
    property real latitude: 30

    objectName: "globe"

    environment: SceneEnvironment {
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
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
    Node {
        eulerRotation.x: view.latitude

        Node {
            eulerRotation.y: -view.longitude

            Model {
                scale: Qt.vector3d(2, 2, 2)
                source: "#Sphere"

                materials: PrincipledMaterial {
                    baseColor: Theme.raised
                    roughness: 0.8
                }
            }
            Model {
                scale: Qt.vector3d(2.002, 2.002, 2.002)
                source: "#Sphere"
                visible: view.globe.painted

                materials: PrincipledMaterial {
                    alphaMode: PrincipledMaterial.Blend
                    baseColor: Theme.secondary
                    roughness: 0.9

                    baseColorMap: Texture {
                        // Layers are painted from the top, north.
                        flipV: true
                        textureData: GlobeTexture {
                            image: view.globe.countries
                        }
                    }
                }
            }
            Model {
                scale: Qt.vector3d(2.004, 2.004, 2.004)
                source: "#Sphere"
                visible: view.globe.lit

                materials: PrincipledMaterial {
                    alphaMode: PrincipledMaterial.Blend
                    baseColor: Theme.accent
                    roughness: 0.6

                    baseColorMap: Texture {
                        // Layers are painted from the top, north.
                        flipV: true
                        textureData: GlobeTexture {
                            image: view.globe.highlight
                        }
                    }
                }
            }
        }
    }
}
