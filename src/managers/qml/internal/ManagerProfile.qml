import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Ui

// Who a manager is and what he costs.
ColumnLayout {
    id: profile

    required property FocusedManagerScript manager

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.margin

        ManagerFace {
            color: Theme.shade
            size: Theme.tile + Theme.chip
            source: profile.manager.face
        }
        ColumnLayout {
            spacing: Theme.tiny

            Label {
                Layout.fillWidth: true
                objectName: "team"
                size: Theme.sectionSize
                strong: true
                text: profile.manager.team
            }
            Label {
                Layout.fillWidth: true
                objectName: "nationality"
                text: profile.manager.nationality
            }
            Caption {
                Layout.fillWidth: true
                objectName: "affinity"
                text: qsTr("Affinity: %1").arg(profile.manager.affinity)
            }
            Overline {
                Layout.fillWidth: true
                text: qsTr("Mobile edition")
                visible: profile.manager.mobileMarker
            }
        }
    }
    Panel {
        RowLayout {
            spacing: Theme.small

            Fact {
                objectName: "adaptability"
                tint: Theme.bands[PlayerDisplay.StatColor(profile.manager.adaptability)]
                title: qsTr("Adaptability")
                value: profile.manager.adaptability
            }
            Fact {
                objectName: "skill"
                title: qsTr("Skill")
                value: profile.manager.skill
            }
            Fact {
                objectName: "gpCost"
                title: qsTr("Contract")
                value: profile.manager.gpCost
            }
            Fact {
                objectName: "coinCost"
                tint: Theme.star
                title: qsTr("Gold")
                value: profile.manager.coinCost
            }
        }
    }

    component Fact: ColumnLayout {
        property alias title: caption.text
        property alias value: figure.text
        property alias tint: figure.color

        spacing: Theme.stroke

        Label {
            id: figure

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "value"
            size: Theme.sectionSize
            strong: true
        }
        Caption {
            id: caption

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
