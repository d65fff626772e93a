import QtQuick
import Tarnix.Ui

Label {
    color: Theme.secondary
    size: Theme.smallSize
}
