pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnix.Ui

Pressable {
    id: control

    property var options: []
    /// Object names of the entries, in the order of the options; the same in every language. An entry without one is
    /// named by its place: option0, option1 and on.
    property var names: []
    property int current: 0

    signal chosen(int index)

    Accessible.role: Accessible.ComboBox
    fill: Theme.raised
    leftPadding: Theme.gap
    rightPadding: Theme.small
    text: options[current] ?? ""

    contentItem: RowLayout {
        // A long choice in a narrow control takes two lines before it elides; lines break between words only, so a
        // choice written without spaces, as Japanese writes a term, keeps to one line and elides whole.
        Label {
            Layout.fillWidth: true
            maximumLineCount: control.text.includes(" ") ? 2 : 1
            objectName: "choice"
            text: control.text
            wrapMode: Text.WordWrap
        }
        Icon {
            color: Theme.secondary
            name: "expand_more"
        }
    }

    onClicked: popup.open()
    onVisibleChanged: popup.close()

    T.Popup {
        id: popup

        focus: true
        implicitHeight: Math.min(control.options.length, 6.5) * Theme.touch + 2 * padding
        margins: Theme.small
        modal: true
        padding: Theme.tiny
        scale: Theme.scale
        transformOrigin: T.Popup.TopRight
        width: Math.max(control.width, Theme.column * 0.7)
        // A list wider than its control grows to the left, so that it stays over the control's own panel.
        x: control.width - width
        y: control.height + Theme.tiny

        background: Rectangle {
            border.color: Theme.line
            color: Theme.raised
            radius: Theme.cardRadius
        }
        contentItem: ScrollList {
            currentIndex: control.current
            // The few options are all built at once, beyond the list's edge as well, never in the background.
            displayMarginEnd: control.options.length * Theme.touch
            focus: true
            model: popup.visible ? control.options : []
            objectName: "options"

            // Back closes the list and does not reach the screen.
            Keys.onBackPressed: popup.close()
            Keys.onEscapePressed: popup.close()
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape || event.key === Qt.Key_Back

            delegate: ListRow {
                required property int index
                required property string modelData

                height: Theme.touch
                objectName: control.names[index] ?? "option" + index
                selected: index === control.current
                text: modelData
                width: popup.availableWidth

                onClicked: {
                    control.chosen(index);
                    popup.close();
                }
            }
        }
    }
}
