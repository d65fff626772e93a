import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// One ability of both sides, each with what it has more or less than the other.
Item {
    id: row

    property string name
    property alias leftValue: leftFigure.value
    property alias rightValue: rightFigure.value
    property alias leftBand: leftFigure.band
    property alias rightBand: rightFigure.band
    property alias hasLeft: leftFigure.visible
    property alias hasRight: rightFigure.visible
    // Left minus right; undefined for none.
    property var difference
    property bool dimmed: false

    Layout.fillWidth: true
    implicitHeight: Theme.chip
    opacity: dimmed ? Theme.dimmed : 1

    component Difference: Caption {
        property int amount

        color: amount > 0 ? Theme.better : amount < 0 ? Theme.worse : Theme.secondary
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        text: (amount > 0 ? "+" : "") + amount
        width: Theme.chip
    }

    Rectangle {
        color: Theme.raised
        height: Theme.hairline
        width: parent.width
    }
    Figure {
        id: leftFigure

        height: row.height
    }
    Difference {
        amount: row.difference ?? 0
        visible: row.difference !== undefined
        x: width
    }
    Label {
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        text: row.name
        width: row.width - 2 * x
        x: 2 * Theme.chip
    }
    Difference {
        amount: -(row.difference ?? 0)
        visible: row.difference !== undefined
        x: row.width - 2 * width
    }
    Figure {
        id: rightFigure

        height: row.height
        x: row.width - width
    }
}
