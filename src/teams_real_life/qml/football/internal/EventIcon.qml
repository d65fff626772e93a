import QtQuick
import Tarnix.Ui

// An event's kind: a ball for goals, cards in their colours, arrows for changes, and the video review's marks.
Item {
    id: mark

    required property string kind
    readonly property bool card: kind === "yellowCard" || kind === "secondYellowCard" || kind === "redCard"

    Accessible.name: {
        switch (kind) {
        case "goal":
            return qsTr("Goal");
        case "yellowCard":
            return qsTr("Yellow card");
        case "secondYellowCard":
            return qsTr("Second yellow card");
        case "redCard":
            return qsTr("Red card");
        case "sub":
            return qsTr("Substitution");
        case "varGoalCancelled":
            return qsTr("Goal cancelled by the video review");
        case "varPenalty":
            return qsTr("Penalty confirmed by the video review");
        default:
            return qsTr("Other event");
        }
    }
    Accessible.role: Accessible.Graphic
    implicitHeight: Theme.icon
    implicitWidth: Theme.icon
    objectName: "eventIcon"

    Icon {
        anchors.centerIn: parent
        color: mark.kind === "goal" ? Theme.text : mark.kind === "sub" ? Theme.better : Theme.secondary
        name: {
            switch (mark.kind) {
            case "goal":
                return "sports_soccer";
            case "sub":
                return "swap_horiz";
            case "varGoalCancelled":
                return "block";
            case "varPenalty":
                return "live_tv";
            default:
                return "help_outline";
            }
        }
        size: Theme.smallIcon + Theme.tiny
        visible: !mark.card
    }
    // A second yellow shows the yellow card behind the red.
    Rectangle {
        color: Theme.star
        height: Theme.smallIcon
        radius: Theme.stroke
        visible: mark.kind === "secondYellowCard"
        width: Theme.smallIcon * 0.7
        x: (parent.width - width) / 2 - Theme.tiny
        y: (parent.height - height) / 2 - Theme.stroke
    }
    Rectangle {
        color: mark.kind === "yellowCard" ? Theme.star : Theme.worse
        height: Theme.smallIcon
        radius: Theme.stroke
        visible: mark.card
        width: Theme.smallIcon * 0.7
        x: (parent.width - width) / 2 + (mark.kind === "secondYellowCard" ? Theme.tiny : 0)
        y: (parent.height - height) / 2
    }
}
