import QtQuick
import Tarnix.Content
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: screen

    required property UXManager navigation
    required property GroupCards group
    // As many small cards as fit across.
    readonly property int screenshotColumns: Math.floor(width / (Theme.smallCard + Theme.gap))

    // A turned phone gets the columns of its new width.
    onScreenshotColumnsChanged: {
        if (screen.group.columns > 0) {
            screen.group.EnableScreeshotMode(screen.screenshotColumns);
        }
    }

    AppBar {
        id: bar

        title: screen.group.title
        width: parent.width

        onLeadingClicked: screen.navigation.BackButton()

        IconButton {
            glyph: "photo_camera"
            objectName: "screenshotMode"
            text: qsTr("Screenshot mode")
            visible: screen.group.columns === 0

            onClicked: screen.group.EnableScreeshotMode(screen.screenshotColumns)
        }
        IconButton {
            glyph: "info_outline"
            objectName: "about"
            text: qsTr("About special cards")
            visible: screen.group.columns === 0

            onClicked: screen.group.specialCardPanel.Show()
        }
    }
    CardGrid {
        anchors.fill: parent
        anchors.topMargin: bar.height
        cards: screen.group.cards
        compact: screen.group.columns > 0
        featured: true
        fixedColumns: screen.group.columns
    }
    Message {
        anchors.centerIn: parent
        glyph: "person_search"
        title: qsTr("No players found")
        visible: screen.group.cards.count === 0
        width: Theme.column
    }
    SidePanel {
        fromRight: true
        open: screen.group.specialCardPanel.open

        onAsked: wanted => screen.group.specialCardPanel.SetOpen(wanted)

        Message {
            anchors.centerIn: parent
            glyph: "auto_awesome"
            objectName: "specialCardPanel"
            text: qsTr("A special card is a player's limited version, with abilities and a level cap of its own. The list beside its chart is the training that takes it to its potential.")
            title: qsTr("About special cards")
            width: parent.width - 2 * Theme.large
        }
    }
}
