import QtQuick
import QtQuick3D
import Tarnix.Dev

// Faces the way that its camera faces, every frame, without moving.
Node {
    id: node

    property Camera cameraToLookAt: null

    FrameAnimation {
        running: node.cameraToLookAt !== null
        onTriggered: node.rotation = Facing.along(node.cameraToLookAt.forward)
    }
}
