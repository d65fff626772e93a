import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.Ui

// A player's place, name and rating on a coloured strip, above his five best abilities.
Pressable {
    id: row

    required property int index
    required property string name
    required property url face
    required property int rating
    required property int ratingBand
    required property var keyStats
    property color rowColor
    property color textColor

    bottomInset: padding
    fill: Theme.panel
    leftInset: padding
    objectName: "row"
    padding: Theme.tiny
    rightInset: padding
    text: name
    topInset: padding

    contentItem: ColumnLayout {
        spacing: Theme.tiny

        Rectangle {
            Layout.fillWidth: true
            color: row.rowColor
            implicitHeight: Theme.touch + Theme.tiny
            radius: Theme.cardRadius

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.small
                anchors.rightMargin: Theme.small
                spacing: Theme.small

                Label {
                    Layout.minimumWidth: Theme.icon
                    color: row.textColor
                    horizontalAlignment: Text.AlignHCenter
                    text: row.index + 1
                }
                WebPicture {
                    id: picture

                    Layout.alignment: Qt.AlignBottom
                    Layout.preferredHeight: Theme.touch
                    Layout.preferredWidth: Theme.touch
                    source: row.face

                    Icon {
                        anchors.centerIn: parent
                        color: row.textColor
                        name: "person"
                        visible: !picture.ready
                    }
                }
                Label {
                    Layout.fillWidth: true
                    color: row.textColor
                    objectName: "name"
                    size: Theme.sectionSize
                    strong: true
                    text: row.name
                }
                Rectangle {
                    color: Theme.ink
                    implicitHeight: Theme.chip
                    implicitWidth: Math.max(Theme.touch + Theme.tiny, ratingText.implicitWidth + 2 * Theme.small)
                    radius: Theme.small

                    Label {
                        id: ratingText

                        anchors.centerIn: parent
                        color: Theme.bands[row.ratingBand]
                        objectName: "rating"
                        size: Theme.titleSize
                        strong: true
                        text: row.rating
                    }
                }
            }
        }
        RowLayout {
            Layout.fillHeight: true
            Layout.margins: Theme.tiny
            objectName: "keyStats"
            spacing: Theme.tiny

            Repeater {
                model: row.keyStats

                ColumnLayout {
                    id: stat

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: Theme.stroke

                    Label {
                        Layout.fillWidth: true
                        color: Theme.bands[stat.modelData.band]
                        horizontalAlignment: Text.AlignHCenter
                        size: Theme.sectionSize
                        strong: true
                        text: stat.modelData.value
                    }
                    Label {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        color: Theme.bands[stat.modelData.band]
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        size: Theme.tinySize
                        text: stat.modelData.label
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
