pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// What a detailed card shows beside and below its picture.
Item {
    id: root

    required property var card
    required property rect picture
    readonly property real start: picture.x + picture.width + Theme.gap
    readonly property real end: width - Theme.gap
    readonly property real foot: picture.y + picture.height

    signal shortListed

    Column {
        width: potential.x - x - Theme.tiny
        x: root.start
        y: root.picture.y

        Label {
            strong: true
            text: root.card.playingStyle
            width: parent.width
        }
        Caption {
            text: [root.card.levelCap, root.card.foot].filter(part => part).join(" · ")
            width: parent.width
        }
    }
    Column {
        id: potential

        spacing: -Theme.stroke
        x: root.end - width
        y: root.picture.y - Theme.stroke

        Figure {
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            objectName: "potential"
            size: Theme.titleSize
            value: root.card.potential
            width: Theme.touch
        }
        Caption {
            anchors.right: parent.right
            size: Theme.tinySize
            text: qsTr("Potential")
        }
    }
    Column {
        id: stats

        objectName: "keyStats"
        width: map.x - x - Theme.tiny
        x: root.start
        y: map.y

        Repeater {
            model: root.card.keyStatValues.length

            Row {
                id: stat

                required property int index

                height: map.height / 6

                Figure {
                    id: figure

                    height: stat.height
                    horizontalAlignment: Text.AlignLeft
                    size: Theme.smallSize
                    value: root.card.keyStatValues[stat.index]
                    width: Theme.large
                }
                Caption {
                    color: figure.color
                    fontSizeMode: Text.HorizontalFit
                    height: stat.height
                    minimumPixelSize: Theme.tinySize
                    text: root.card.keyStatNames[stat.index]
                    width: stats.width - figure.width
                }
            }
        }
    }
    PositionMap {
        id: map

        names: root.card.positionNames
        pitch: Theme.margin
        proficiencies: root.card.proficiencies
        width: Theme.tile + Theme.margin
        x: root.end - width
        y: root.foot - height
    }
    Caption {
        height: Theme.touch
        text: root.card.details.join(" · ")
        width: price.x - x - Theme.tiny
        x: root.picture.x
        y: root.foot
    }
    Label {
        id: price

        anchors.right: add.left
        height: Theme.touch
        size: Theme.smallSize
        strong: true
        text: root.card.price ? qsTr("GP %1").arg(root.card.price) : ""
        y: root.foot
    }
    IconButton {
        id: add

        glyph: "playlist_add"
        objectName: "addToShortList"
        text: qsTr("Add player to shortlist")
        tint: Theme.secondary
        x: root.width - width
        y: root.foot

        onClicked: root.shortListed()
    }
    Repeater {
        model: root.card.radar.length > 0 ? 1 : 0

        Row {
            x: root.picture.x
            y: root.foot + Theme.touch - Theme.gap

            RadarChart {
                values: root.card.radar
                width: root.width / 2
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.gap
                spacing: Theme.small

                Row {
                    spacing: Theme.small

                    Repeater {
                        model: root.card.emblems

                        WebPicture {
                            required property url modelData

                            height: Theme.icon
                            source: modelData
                            width: Theme.icon
                        }
                    }
                }
                Caption {
                    objectName: "progression"
                    text: root.card.progression.join("\n")
                }
            }
        }
    }
}
