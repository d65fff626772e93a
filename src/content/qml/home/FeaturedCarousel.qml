pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Ui

// The first featured group: its name opens it, beside its cards turning one by one.
Rectangle {
    id: banner

    required property TOTWManager groups
    readonly property var first: groups.featured[0]

    implicitHeight: first ? Theme.cardAspect * Theme.smallCard + Theme.touch : 0
    radius: Theme.panelRadius

    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            color: Qt.darker(Theme.featured, 3.5)
            position: 0
        }
        GradientStop {
            color: Theme.featured
            position: 1
        }
    }

    Pressable {
        id: opener

        height: banner.height
        leftPadding: Theme.margin + Theme.tiny
        objectName: "firstGroup"
        radius: banner.radius
        text: banner.first ? banner.first.name : ""
        width: banner.width - pager.width

        contentItem: Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.small
                width: parent.width

                Overline {
                    text: qsTr("Featured")
                }
                Label {
                    maximumLineCount: 3
                    size: Theme.large
                    strong: true
                    text: opener.text
                    width: parent.width
                    wrapMode: Text.Wrap
                }
                Row {
                    Label {
                        height: Theme.icon
                        text: qsTr("%1 players").arg(banner.groups.carousel.count)
                    }
                    Icon {
                        name: "chevron_right"
                    }
                }
            }
        }

        onClicked: banner.first.button.Click()
    }
    Carousel {
        id: pager

        height: banner.height
        model: banner.groups.carousel
        objectName: "carousel"
        width: banner.width / 2
        x: opener.width

        delegate: Item {
            id: page

            required property string name
            required property int overall
            required property string position
            required property int condition
            required property int stars
            required property int theme
            required property string face
            required property string background
            required property string foreground

            height: pager.height
            width: pager.width

            PlayerCard {
                anchors.horizontalCenter: parent.horizontalCenter
                background: page.background
                condition: page.condition
                face: page.face
                foreground: page.foreground
                name: page.name
                overall: page.overall
                position: page.position
                stars: page.stars
                theme: page.theme
                width: Theme.smallCard
                y: Theme.margin
            }
        }
    }
}
