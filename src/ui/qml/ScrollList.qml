import QtQuick
import QtQuick.Templates as T
import Tarnix.Ui

ListView {
    boundsBehavior: Flickable.StopAtBounds
    // Rows are built as they come into view, never ahead of it in the background: Qt 6.4 forgets a row that leaves
    // the model while it is being built there, and warns when it cancels that row by its old place on closing.
    cacheBuffer: 0
    clip: true
    highlightMoveDuration: 0

    T.ScrollBar.vertical: ScrollBar {
    }
}
