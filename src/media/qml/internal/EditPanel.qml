import QtQuick
import QtQuick.Layouts
import Tarnix.Media as Media
import Tarnix.Ui

// The two tabs of the edit mode; every control acts on the card at once.
Item {
    id: panel

    required property Media.PlayerCard card
    required property Media.PlayerCardEditMode editMode
    required property Media.PlayerBackGroundTextureDownloader downloader
    required property Media.ScreenShotHelperController saver
    required property Media.OpenFileBrowser fileBrowser

    readonly property bool playerTab: editMode.mode === Media.PlayerCardEditMode.EditPlayer

    Segmented {
        id: tabs

        current: panel.playerTab ? 0 : 1
        names: ["playerTab", "backgroundTab"]
        objectName: "editTabs"
        options: [qsTr("Player"), qsTr("Background")]
        // As wide as the column of controls below.
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        x: (parent.width - width) / 2

        onChosen: index => index === 0 ? panel.editMode.EditPlayerMode() : panel.editMode.EditBackgroundMode()
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.small
        objectName: "editControls"

        Panel {
            visible: panel.playerTab

            TextField {
                Layout.fillWidth: true
                objectName: "nameInput"
                placeholderText: qsTr("Name")
                text: panel.editMode.playerNameInput

                onTextEdited: panel.editMode.SetPlayerName(text)
            }
            TextField {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 3
                objectName: "overallInput"
                placeholderText: qsTr("Overall")
                text: panel.editMode.overallInputField

                onTextEdited: panel.editMode.SetOverallValue(text)
            }
            LabeledSlider {
                from: 0.2
                objectName: "playerSize"
                text: qsTr("Player size")
                to: 2
                value: panel.editMode.playerImageSizeSlider

                onAsked: v => panel.editMode.AdjustPlayerImageSize(v)
            }
            LabeledSlider {
                from: -180
                objectName: "playerRotation"
                stepSize: 1
                text: qsTr("Player rotation")
                to: 180
                value: panel.editMode.playerImageRotationSlider

                onAsked: v => panel.editMode.AdjustPlayerImageRotation(v)
            }
            LabeledSlider {
                from: 0.2
                objectName: "logoSize"
                text: qsTr("Logo size")
                to: 2
                value: panel.editMode.logoImageSizeSlider

                onAsked: v => panel.editMode.AdjustLogoSize(v)
            }
            LabeledDropDown {
                choiceName: "positionChoice"
                current: panel.editMode.positionDropdown
                options: panel.editMode.positionOptions
                text: qsTr("Position")

                onChosen: index => panel.editMode.SetPosition(index)
            }
            LabeledDropDown {
                choiceName: "conditionChoice"
                current: panel.editMode.conditionDropdown
                options: ["E", "D", "C", "B", "A"]
                text: qsTr("Condition")

                onChosen: index => panel.editMode.SetCondition(index)
            }
            PicturePicks {
                fileBrowser: panel.fileBrowser
                objectName: "picksPlayer"
                saver: panel.saver
                target: Media.ScreenShotHelperController.Player
                text: qsTr("Player picture")
            }
            PicturePicks {
                fileBrowser: panel.fileBrowser
                objectName: "picksLogo"
                saver: panel.saver
                target: Media.ScreenShotHelperController.Logo
                text: qsTr("Logo")
            }
        }
        Panel {
            visible: panel.playerTab

            Switches {
                editMode: panel.editMode
                playerTab: true
            }
        }
        Panel {
            visible: !panel.playerTab

            LabeledDropDown {
                choiceName: "cardTypeChoice"
                current: panel.editMode.cardTypeDropdown
                text: qsTr("Card type")
                options: [qsTr("Standard"), qsTr("Trending"), qsTr("Featured"), qsTr("Legend")]

                onChosen: index => panel.editMode.SetCardType(index)
            }
            LabeledDropDown {
                choiceName: "backgroundChoice"
                current: panel.downloader.backgroundChoice
                options: panel.downloader.backgroundOptions
                text: qsTr("Background")

                onChosen: index => panel.downloader.LoadBackgroundImage(index)
            }
            LabeledDropDown {
                choiceName: "foregroundChoice"
                current: panel.downloader.foregroundChoice
                options: panel.downloader.foregroundOptions
                text: qsTr("Foreground")

                onChosen: index => panel.downloader.LoadForegroundImage(index)
            }
            LabeledSlider {
                from: 0.2
                objectName: "backgroundSize"
                text: qsTr("Background size")
                to: 3
                value: panel.editMode.backgroundSizeSlider

                onAsked: v => panel.editMode.AdjustBackgroundImageSize(v)
            }
            LabeledSlider {
                from: -180
                objectName: "backgroundRotation"
                stepSize: 1
                text: qsTr("Background rotation")
                to: 180
                value: panel.editMode.backgroundRotationSlider

                onAsked: v => panel.editMode.AdjustBackgroundImageRotation(v)
            }
            LabeledSlider {
                from: 0
                objectName: "overlay"
                text: qsTr("Darkness")
                to: 1
                value: panel.editMode.backgroundOverlaySlider

                onAsked: v => panel.editMode.AdjustBackgroundOverlay(v)
            }
            Switches {
                editMode: panel.editMode
                playerTab: false
            }
            PicturePicks {
                fileBrowser: panel.fileBrowser
                objectName: "picksBackground"
                saver: panel.saver
                target: Media.ScreenShotHelperController.Background
                text: qsTr("Background picture")
            }
            PicturePicks {
                fileBrowser: panel.fileBrowser
                objectName: "picksForeground"
                saver: panel.saver
                target: Media.ScreenShotHelperController.Foreground
                text: qsTr("Foreground picture")
            }
        }
    }
}
