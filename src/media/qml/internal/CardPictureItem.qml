import QtQuick
import Tarnix.Media as Media

// A card picture at its place: positions are card units from the centre of its parent, y up.
Media.CardPictureView {
    id: item

    height: picture ? picture.size.height : 0
    rotation: picture ? -picture.rotation : 0
    scale: picture ? picture.scale : 1
    visible: picture !== null && picture.shown && picture.ready
    width: picture ? picture.size.width : 0
    x: parent.width / 2 + (picture ? picture.position.x : 0) - width / 2
    y: parent.height / 2 - (picture ? picture.position.y : 0) - height / 2
}
