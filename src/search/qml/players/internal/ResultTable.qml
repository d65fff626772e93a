pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Search
import Tarnix.Ui

// The results scroll both ways under their header, and beside a name column that stays in view.
Flickable {
    id: table

    required property PlayerResults results
    property bool small: false
    property real nameWidth: small ? Theme.tile + Theme.touch : Math.min(Theme.column * 0.8, width * 0.58)
    readonly property var titles: [qsTr("Overall Rating"), qsTr("Potential"), ...results.header]
    readonly property real cellWidth: Math.max(Theme.tile, (width - nameWidth) / titles.length)

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentWidth: nameWidth + titles.length * cellWidth
    flickableDirection: Flickable.HorizontalFlick
    objectName: "results"

    Behavior on nameWidth {
        enabled: sizeButton.hovered || sizeButton.down || sizeButton.activeFocus

        NumberAnimation {
            id: resizing

            duration: Theme.fade
            easing.type: Easing.OutExpo
        }
    }

    Connections {
        function onPageTurned() {
            rows.positionViewAtBeginning();
        }

        target: table.results
    }
    Rectangle {
        id: header

        color: Theme.panel
        height: Theme.touch
        objectName: "header"
        width: table.contentWidth

        Repeater {
            model: table.titles.length

            Label {
                required property int index

                color: Theme.secondary
                height: header.height
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 3
                size: Theme.tinySize
                strong: true
                text: table.titles[index] ?? ""
                width: table.cellWidth
                wrapMode: Text.Wrap
                x: table.nameWidth + index * width
            }
        }
        Pressable {
            id: sizeButton

            fill: Theme.panel
            objectName: "rowSize"
            radius: 0
            text: qsTr("%1 Results").arg(table.results.resultsCount)
            width: table.nameWidth
            x: table.contentX

            contentItem: Caption {
                leftPadding: Theme.small
                rightPadding: Theme.icon
                text: sizeButton.text

                Icon {
                    anchors.right: parent.right
                    color: Theme.secondary
                    height: parent.height
                    name: "chevron_left"
                    rotation: table.small ? 180 : 0
                }
            }

            onClicked: table.small = !table.small
        }
    }
    ScrollList {
        id: rows

        cacheBuffer: 0
        height: table.height - y
        model: table.results
        objectName: "rows"
        reuseItems: true
        width: table.contentWidth
        y: header.height

        GarbageAtRest {
            id: garbage

            list: rows
        }
        Connections {
            function onPageChanged() {
                garbage.settled();
            }

            target: table.results
        }

        delegate: ResultRow {
            cellWidth: table.cellWidth
            named: !table.small && !resizing.running
            nameWidth: table.nameWidth
            scrolled: table.contentX
            width: rows.width

            onLongPress: table.results.ShowContextMenu(index)
            onShortPress: table.results.SearchPlayerId(index)
        }
    }
    Message {
        glyph: "search_off"
        objectName: "noResults"
        title: table.results.failed ? qsTr("The search failed") : qsTr("No Results")
        visible: rows.count === 0
        width: table.width
        x: table.contentX
        y: (table.height - height) / 2
    }
}
