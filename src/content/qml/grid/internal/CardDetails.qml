pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Platform
import Tarnix.Ui

// What a detailed card shows beside and below its picture.
Item {
    id: root

    // The card whose details these are.
    required property CardFields card
    required property rect picture
    required property var positionNames
    // A featured group's card also has a radar, emblems and its progression.
    required property bool charted
    readonly property real start: picture.x + picture.width + Theme.gap
    readonly property real end: width - Theme.gap
    readonly property real base: picture.y + picture.height

    signal shortListed

    component KeyStat: Row {
        id: stat

        required property int value
        property alias name: caption.text

        height: map.height / 6

        Figure {
            id: figure

            height: stat.height
            horizontalAlignment: Text.AlignLeft
            size: Theme.smallSize
            value: stat.value
            width: Theme.large
        }
        Caption {
            id: caption

            color: figure.color
            fontSizeMode: Text.HorizontalFit
            height: stat.height
            minimumPixelSize: Theme.tinySize
            width: stats.width - figure.width
        }
    }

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
            text: root.card.foot ? root.card.levelCap + " · " + root.card.foot : root.card.levelCap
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

        KeyStat {
            name: root.card.keyStatName0
            value: root.card.keyStat0
        }
        KeyStat {
            name: root.card.keyStatName1
            value: root.card.keyStat1
        }
        KeyStat {
            name: root.card.keyStatName2
            value: root.card.keyStat2
        }
        KeyStat {
            name: root.card.keyStatName3
            value: root.card.keyStat3
        }
        KeyStat {
            name: root.card.keyStatName4
            value: root.card.keyStat4
        }
        KeyStat {
            name: root.card.keyStatName5
            value: root.card.keyStat5
        }
    }
    PositionMap {
        id: map

        names: root.positionNames
        pitch: Theme.margin
        proficiencies: root.card.proficiencies
        width: Theme.tile + Theme.margin
        x: root.end - width
        y: root.base - height
    }
    Caption {
        height: Theme.touch
        text: root.card.details
        width: price.x - x - Theme.tiny
        x: root.picture.x
        y: root.base
    }
    Label {
        id: price

        anchors.right: add.left
        height: Theme.touch
        size: Theme.smallSize
        strong: true
        text: root.card.price ? qsTr("GP %1").arg(root.card.price) : ""
        y: root.base
    }
    IconButton {
        id: add

        glyph: "playlist_add"
        objectName: "addToShortList"
        text: qsTr("Add player to shortlist")
        tint: Theme.secondary
        x: root.width - width
        y: root.base

        onClicked: root.shortListed()
    }
    Repeater {
        model: root.charted ? 1 : 0

        // Its card is cleared before the row goes as the card is destroyed.
        Row {
            x: root.picture.x
            y: root.base + Theme.touch - Theme.gap

            RadarChart {
                values: root.card ? root.card.radar : []
                width: root.width / 2
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.gap
                spacing: Theme.small

                Row {
                    spacing: Theme.small

                    Repeater {
                        model: root.card ? root.card.emblems : []

                        WebPicture {
                            required property string modelData

                            height: Theme.icon
                            source: modelData
                            width: Theme.icon
                        }
                    }
                }
                Caption {
                    objectName: "progression"
                    text: root.card ? root.card.progression : ""
                }
            }
        }
    }
}
