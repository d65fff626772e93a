pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Platform
import Tarnix.Ui

// What a detailed card shows beside and below its picture.
Item {
    id: root

    required property rect picture
    required property string playingStyle
    required property string levelCap
    required property string foot
    required property int potential
    required property string details
    required property string price
    required property var positionNames
    required property var proficiencies
    // The six highest abilities, highest first.
    required property int keyStat0
    required property int keyStat1
    required property int keyStat2
    required property int keyStat3
    required property int keyStat4
    required property int keyStat5
    required property string keyStatName0
    required property string keyStatName1
    required property string keyStatName2
    required property string keyStatName3
    required property string keyStatName4
    required property string keyStatName5
    // A featured group's card also has a radar, emblems and its progression.
    required property bool charted
    required property var radar
    required property var emblems
    required property string progression
    readonly property real start: picture.x + picture.width + Theme.gap
    readonly property real end: width - Theme.gap
    readonly property real base: picture.y + picture.height

    signal shortListed

    component KeyStat: Row {
        id: stat

        required property int value
        required property string name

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
            color: figure.color
            fontSizeMode: Text.HorizontalFit
            height: stat.height
            minimumPixelSize: Theme.tinySize
            text: stat.name
            width: stats.width - figure.width
        }
    }

    Column {
        width: potential.x - x - Theme.tiny
        x: root.start
        y: root.picture.y

        Label {
            strong: true
            text: root.playingStyle
            width: parent.width
        }
        Caption {
            text: root.foot ? root.levelCap + " · " + root.foot : root.levelCap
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
            value: root.potential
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
            name: root.keyStatName0
            value: root.keyStat0
        }
        KeyStat {
            name: root.keyStatName1
            value: root.keyStat1
        }
        KeyStat {
            name: root.keyStatName2
            value: root.keyStat2
        }
        KeyStat {
            name: root.keyStatName3
            value: root.keyStat3
        }
        KeyStat {
            name: root.keyStatName4
            value: root.keyStat4
        }
        KeyStat {
            name: root.keyStatName5
            value: root.keyStat5
        }
    }
    PositionMap {
        id: map

        names: root.positionNames
        pitch: Theme.margin
        proficiencies: root.proficiencies
        width: Theme.tile + Theme.margin
        x: root.end - width
        y: root.base - height
    }
    Caption {
        height: Theme.touch
        text: root.details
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
        text: root.price ? qsTr("GP %1").arg(root.price) : ""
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

        Row {
            x: root.picture.x
            y: root.base + Theme.touch - Theme.gap

            RadarChart {
                values: root.radar
                width: root.width / 2
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.gap
                spacing: Theme.small

                Row {
                    spacing: Theme.small

                    Repeater {
                        model: root.emblems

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
                    text: root.progression
                }
            }
        }
    }
}
