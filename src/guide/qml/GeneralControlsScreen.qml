pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// The general controls: pages to swipe through, whose title shows in the bar.
Item {
    id: screen

    required property UXManager navigation
    required property GeneralControls general

    AppBar {
        id: bar

        title: screen.general.generalControlsTitleText
        width: parent.width

        onLeadingClicked: screen.navigation.BackButton()
    }
    Carousel {
        id: pager

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        model: screen.general.pages
        objectName: "pager"
        turns: false

        delegate: Item {
            id: page

            required property int index
            required property var modelData

            height: pager.height
            width: pager.width

            ScrollColumn {
                anchors.bottomMargin: Theme.large
                anchors.fill: parent

                Overline {
                    text: qsTr("Page %1 of %2").arg(page.index + 1).arg(pager.count)
                }
                Repeater {
                    model: page.modelData.rows

                    Panel {
                        id: card

                        required property var modelData

                        Layout.fillWidth: true

                        DiagramView {
                            keys: card.modelData.keys
                        }
                        Label {
                            Layout.fillWidth: true
                            text: card.modelData.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        onCurrentIndexChanged: screen.general.GeneralControlsTitle(currentIndex)
    }
    // The arrow keys turn the pages, as a swipe does; the screen has no field that needs them.
    Shortcut {
        enabled: screen.visible
        sequences: ["Right"]

        onActivated: pager.incrementCurrentIndex()
    }
    Shortcut {
        enabled: screen.visible
        sequences: ["Left"]

        onActivated: pager.decrementCurrentIndex()
    }
}
