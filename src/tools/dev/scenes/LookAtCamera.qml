import QtQuick
import QtQuick3D
import Tarnix.Ui
import Tarnix.Dev

// A cone off to the side that faces the way the camera faces, not towards the camera.
Rectangle {
    objectName: "lookAtCamera"
    color: Theme.background
    height: 412
    width: 412

    View3D {
        anchors.fill: parent
        camera: camera

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: Theme.background
        }

        PerspectiveCamera {
            id: camera

            eulerRotation.x: -20
            eulerRotation.y: 15
            position: Qt.vector3d(60, 160, 420)
        }
        DirectionalLight {
            eulerRotation.x: -40
            eulerRotation.y: 30
        }
        TestLookAtCamera {
            objectName: "facing"
            cameraToLookAt: camera
            x: -120

            // The cone points along its node's forward direction.
            Model {
                eulerRotation.x: -90
                source: "#Cone"

                materials: PrincipledMaterial {
                    baseColor: Theme.accent
                }
            }
        }
        Model {
            position: Qt.vector3d(120, -40, 0)
            scale: Qt.vector3d(0.8, 0.8, 0.8)
            source: "#Cube"

            materials: PrincipledMaterial {
                baseColor: Theme.secondSide
            }
        }
    }
}
