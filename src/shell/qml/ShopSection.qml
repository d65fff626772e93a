import QtQuick
import Tarnix.Shell
import Tarnix.Ui

Panel {
    id: shop

    required property OutsideLinks links

    padding: Theme.tiny
    spacing: 0
    title: qsTr("Get the game")

    LinkRow {
        glyph: "shopping_bag"
        objectName: "shop2021"
        outside: true
        text: qsTr("2021 edition")

        onClicked: shop.links.Pes21AffiliateLink()
    }
    LinkRow {
        glyph: "shopping_bag"
        outside: true
        text: qsTr("2020 edition")

        onClicked: shop.links.Pes20AffiliateLink()
    }
    LinkRow {
        glyph: "workspace_premium"
        outside: true
        text: qsTr("2020 Legend edition")

        onClicked: shop.links.Pes20LegendAffiliateLink()
    }
}
