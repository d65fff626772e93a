import QtQuick
import Tarnix.Ui

// A name that takes more lines, and then a smaller size down to the smallest readable one, before it is cut. A
// double-barrelled name may break after its hyphen.
Label {
    id: fitted

    // The size it has when it fits.
    property int fullSize: Theme.bodySize
    property string name

    // Starts again from the full size, then takes a step down at a time, each once the text is laid out anew.
    function refit() {
        size = fullSize;
        step.restart();
    }

    maximumLineCount: 2
    size: fullSize
    text: fitted.name.replace(/-/g, "-\u200b")
    wrapMode: Text.WordWrap

    onFullSizeChanged: refit()
    onTextChanged: refit()
    onWidthChanged: refit()

    Timer {
        id: step

        interval: 0

        onTriggered: {
            if (fitted.truncated && fitted.size > Theme.tinySize) {
                fitted.size -= 1;
                restart();
            }
        }
    }
}
