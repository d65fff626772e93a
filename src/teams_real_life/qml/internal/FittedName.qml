import QtQuick
import Tarnix.Ui

// A name that takes a second line, and then a smaller size down to the smallest readable one, before it is cut.
Label {
    id: name

    // The size it has when it fits.
    property int fullSize: Theme.bodySize
    // The widest part that cannot be broken; a Japanese name breaks between any two characters.
    readonly property string longestPart: /[\u3000-\u9fff\uff00-\uffef]/.test(text) ? "" : text.split(/[\s\-]+/).reduce((a, b) => b.length > a.length ? b : a, "")

    maximumLineCount: 2
    size: longestPart === "" || width <= 0 ? fullSize : Math.max(Theme.tinySize, Math.min(fullSize, Math.floor(fullSize * width / Math.max(1, longest.advanceWidth))))
    wrapMode: Text.WordWrap

    TextMetrics {
        id: longest

        font.family: Theme.family
        font.pixelSize: name.fullSize
        font.weight: name.font.weight
        text: name.longestPart
    }
}
