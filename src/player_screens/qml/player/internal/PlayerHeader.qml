import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.PlayerScreens
import Tarnix.Ui

// The card beside who he is, his condition for the calculation, and what he costs.
RowLayout {
    id: header

    required property PlayerPotentials card
    required property CardNames names
    // The club's line opens the club, where there is a screen for it.
    property bool clubOffered: false

    signal clubClicked

    function spin() {
        turn.restart();
    }

    spacing: Theme.gap

    component Fact: RowLayout {
        property alias picture: symbol.source
        property alias text: label.text
        property alias size: label.size

        spacing: Theme.tiny + Theme.stroke

        WebPicture {
            id: symbol

            implicitHeight: Theme.margin
            implicitWidth: Theme.margin
            visible: String(source) !== ""
        }
        Label {
            id: label

            Layout.fillWidth: true
            size: Theme.smallSize
        }
    }

    PlayerCard {
        id: picture

        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: Math.min(2 * Theme.tile - Theme.gap, header.parent.width * 0.35)
        card: header.card.face
        flag: header.card.profile.cardDetails ? header.card.profile.flag : ""
        info: header.card.profile.cardDetails ? header.card.profile.body : ""
        leagueLogo: header.card.profile.cardDetails ? header.card.profile.leagueLogo : ""
        named: header.card.profile.cardDetails
        objectName: "card"

        transform: Rotation {
            axis.x: 0
            axis.y: 1
            axis.z: 0
            origin.x: picture.width / 2
            origin.y: picture.height / 2

            NumberAnimation on angle {
                id: turn

                duration: Theme.fade
                easing.type: Easing.OutQuart
                from: 0
                to: 360
            }
        }
    }
    ColumnLayout {
        spacing: Theme.stroke

        RowLayout {
            Label {
                Layout.fillWidth: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodySize
                size: Theme.titleSize
                strong: true
                text: header.card.profile.playingStyle
            }
            PositionBadge {
                group: 4
                objectName: "realOverall"
                text: header.names.positions[header.card.figures.position] + " " + header.card.figures.overalls[header.card.figures.position]
                visible: header.card.positionChosen
            }
        }
        Fact {
            objectName: "club"
            picture: header.card.profile.emblem
            size: Theme.bodySize
            text: header.card.profile.team

            TapHandler {
                enabled: header.clubOffered

                onTapped: header.clubClicked()
            }
        }
        Fact {
            picture: header.card.profile.leagueLogo
            text: header.card.profile.league
        }
        Fact {
            picture: header.card.profile.flag
            text: header.card.profile.nationality
        }
        Fact {
            text: header.card.profile.body + (header.card.profile.foot ? " · " + header.card.profile.foot : "")
        }
        ConditionChoice {
            Layout.bottomMargin: Theme.tiny
            Layout.fillWidth: true
            Layout.topMargin: Theme.tiny
            card: header.card
        }
        RowLayout {
            Caption {
                text: qsTr("Contract")
            }
            Label {
                Layout.fillWidth: true
                objectName: "contract"
                strong: true
                text: "GP " + header.card.figures.contractCost
            }
        }
    }
}
