pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// A category of the guide: its entries, and for match controls a tab for each possession panel.
Item {
    id: screen

    required property UXManager navigation
    required property GuideController guide
    required property GuideCategory category
    required property VideoDownloader downloader

    AppBar {
        id: bar

        title: screen.guide.controlsCategoryTitle
        width: parent.width

        onLeadingClicked: screen.navigation.BackButton()

        DownloadButton {
            downloader: screen.downloader
        }
    }
    PossessionTabs {
        id: tabs

        guide: screen.guide
        visible: screen.guide.possessionPanel
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        x: (parent.width - width) / 2
        y: bar.height
    }
    // Both panels stay built, so that a tab only shows the other.
    Repeater {
        model: [screen.category.inPossessionPanel, screen.category.outPossessionPanel]

        ScrollList {
            id: list

            required property int index
            required property var modelData

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.visible ? tabs.bottom : bar.bottom
            anchors.topMargin: Theme.small
            bottomMargin: Theme.margin
            model: modelData
            objectName: index === 0 ? "inPossessionEntries" : "outOfPossessionEntries"
            spacing: Theme.stroke
            visible: screen.category.shownPanel === index + 1

            delegate: Item {
                id: slot

                required property ControlButtonScript modelData

                height: row.implicitHeight
                width: list.width

                Rectangle {
                    anchors.fill: row
                    color: Theme.panel
                    radius: Theme.cardRadius
                }
                EntryRow {
                    id: row

                    entry: slot.modelData
                    width: Math.min(list.width - 2 * Theme.margin, Theme.readingWidth)
                    x: (list.width - width) / 2
                }
            }

            Connections {
                function onScrollToTopRequested() {
                    list.positionViewAtBeginning();
                }

                target: screen.guide
            }
        }
    }
    DownloadFailure {
        downloader: screen.downloader
    }
}
