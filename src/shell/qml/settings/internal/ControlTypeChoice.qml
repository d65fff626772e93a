import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

GridLayout {
    id: choice

    required property GameSettings game

    columnSpacing: Theme.small
    columns: 2
    rowSpacing: Theme.small

    component Heading: Overline {
        property bool current

        Layout.columnSpan: 2
        Layout.topMargin: Theme.small
        color: current ? Theme.accent : Theme.secondary
    }
    component Option: ChoiceRow {
        Layout.preferredWidth: 1
    }

    Heading {
        current: !choice.game.mobileVersion
        text: qsTr("Console")
    }
    Option {
        objectName: "consoleClassic"
        selected: choice.game.consoleControlType === 0
        text: qsTr("Classic")

        onClicked: choice.game.ConsoleClassicMode()
    }
    Option {
        objectName: "consoleAlternative"
        selected: choice.game.consoleControlType === 1
        text: qsTr("Alternative")

        onClicked: choice.game.ConsoleAlternativeMode()
    }
    Heading {
        current: choice.game.mobileVersion
        text: qsTr("Mobile")
    }
    Option {
        objectName: "mobileClassic"
        selected: choice.game.mobileControlType === 0
        text: qsTr("Classic")

        onClicked: choice.game.MobileClassicMode()
    }
    Option {
        objectName: "mobileAlternative"
        selected: choice.game.mobileControlType === 1
        text: qsTr("Alternative")

        onClicked: choice.game.MobileAlternativeMode()
    }
}
