import QtQuick
import Tarnix.Shell

MenuPage {
    id: page

    required property GameSettings game

    title: qsTr("Control type")

    ControlTypeChoice {
        game: page.game
    }
}
