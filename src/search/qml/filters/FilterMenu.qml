import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// A fold-out group of filters that tells how many of them are set, and scrolls into view when it opens.
Panel {
    id: menu

    required property Flickable view
    property alias text: header.text
    property alias glyph: header.glyph
    property int count: 0
    property bool open: false
    // Until the layout has given the opened menu its height.
    property bool opening: false
    // The slide stops this far short of its target, and does not start within it.
    property real reach: 0
    default property alias filters: body.data

    function slideIntoView() {
        const top = mapToItem(view.contentItem, 0, 0).y - Theme.small;
        const wanted = Math.min(top, top + height + Theme.large - view.height);
        if (opening && wanted - reach > view.contentY) {
            slide.to = wanted - reach;
            slide.restart();
        }
        opening = false;
    }

    padding: Theme.tiny
    spacing: 0

    content: [
        ListRow {
            id: header

            objectName: "menuButton"
            selected: menu.count > 0

            onClicked: menu.open = !menu.open

            Caption {
                color: Theme.accent
                text: menu.count > 0 ? qsTr("%1 selected").arg(menu.count) : ""
            }
            Icon {
                color: Theme.secondary
                name: menu.open ? "expand_less" : "expand_more"
            }
        },
        ColumnLayout {
            id: body

            Layout.margins: Theme.gap
            Layout.topMargin: 0
            visible: menu.open
        }
    ]

    onHeightChanged: slideIntoView()
    onOpenChanged: {
        slide.stop();
        opening = open;
    }

    readonly property NumberAnimation slide: NumberAnimation {
        duration: Theme.slide
        easing.type: Easing.OutCubic
        property: "contentY"
        target: menu.view
    }
    readonly property Connections stopAtTouch: Connections {
        function onDragStarted() {
            menu.slide.stop();
        }

        target: menu.view
    }
}
