pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

HomeSection {
    id: strip

    required property CardList cards

    leadsOn: true
    visible: cards.count > 0

    ListView {
        id: cardRow

        Layout.fillWidth: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        implicitHeight: Theme.cardAspect * Theme.smallCard
        model: strip.cards
        orientation: ListView.Horizontal
        spacing: Theme.small

        Connections {
            function onRowsReplaced() {
                cardRow.positionViewAtBeginning();
            }

            target: cardRow.model
        }

        delegate: TOTWCard {
            cards: strip.cards
            width: Theme.smallCard
        }
    }
}
