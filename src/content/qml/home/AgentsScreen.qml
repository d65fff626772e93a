pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Content
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: screen

    required property UXManager navigation
    required property AgentListAdapter agents

    Component.onCompleted: agents.SearchAgents()

    AppBar {
        id: bar

        title: qsTr("Special Agents")
        width: parent.width

        onLeadingClicked: screen.navigation.BackButton()
    }
    ScrollList {
        id: list

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        model: screen.agents.names
        reuseItems: true
        width: Math.min(parent.width - Theme.margin, Theme.readingWidth)

        delegate: LinkRow {
            required property string modelData

            glyph: "style"
            objectName: "agent"
            text: modelData
            width: list.width

            onClicked: screen.agents.ShowFeaturedPlayersFromAgent(modelData)
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: screen.agents.searching
    }
    Message {
        anchors.centerIn: parent
        glyph: "style"
        title: qsTr("No agents found")
        visible: !screen.agents.searching && list.count === 0
        width: Theme.column
    }
}
