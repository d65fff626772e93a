import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

MenuPage {
    id: page

    required property AppSettings appSettings
    required property DisplaySettings displaySettings
    required property GameSettings game
    required property LocalizationController localization
    required property PlatformManager frameRate
    required property UIScale uiScale
    required property AdConsent consent
    required property OutsideLinks links
    required property SlideOutPanelScript credits
    required property CatergoryButtonScript languageButton
    required property CatergoryButtonScript controlTypeButton

    title: qsTr("Settings")
    widest: 2 * Theme.readingWidth

    component Group: Panel {
        padding: Theme.tiny
        spacing: 0
    }

    GridLayout {
        columnSpacing: Theme.gap
        columns: Math.min(2, Theme.columnsIn(page.columnWidth))
        rowSpacing: Theme.gap

        Group {
            title: qsTr("Game and language")

            SwitchRow {
                detail: qsTr("Contract costs of the mobile game")
                glyph: "smartphone"
                objectName: "mobileMode"
                on: page.game.mobileVersion
                text: qsTr("Mobile edition")

                onSwitched: wanted => wanted ? page.game.SwitchToPesMobileVersion() : page.game.SwitchToConsoleVersion()
            }
            LinkRow {
                glyph: "sports_esports"
                text: page.controlTypeButton.label

                onClicked: page.controlTypeButton.Click()
            }
            LinkRow {
                glyph: "language"
                text: page.languageButton.label

                onClicked: page.languageButton.Click()
            }
            SwitchRow {
                glyph: "translate"
                objectName: "japNames"
                on: page.localization.japNames
                text: qsTr("Japanese names")

                onSwitched: wanted => wanted ? page.localization.EnableJapNames() : page.localization.DisableJapNames()
            }
        }
        Group {
            title: qsTr("Appearance")

            ListRow {
                Layout.preferredHeight: Theme.row
                glyph: "palette"
                text: qsTr("Theme")
                verticalPadding: 0

                onClicked: theme.clicked()

                DropDown {
                    id: theme

                    Layout.preferredWidth: 2 * Theme.tile
                    current: page.appSettings.theme
                    names: ["floodlight", "dark"]
                    objectName: "theme"
                    options: [qsTr("Floodlight"), qsTr("Dark")]

                    onChosen: index => page.appSettings.ChangeThemeDropdown(index)
                }
            }
            SwitchRow {
                glyph: "format_color_text"
                objectName: "statStyle"
                on: !page.appSettings.alternativeStyle
                text: qsTr("Coloured ability names")

                onSwitched: wanted => page.appSettings.ChangeTextStyleToggle(wanted)
            }
            SwitchRow {
                glyph: "insights"
                objectName: "charts"
                on: page.appSettings.charts
                text: qsTr("Charts")

                onSwitched: wanted => page.appSettings.DisableChartAndGraphObjects(wanted)
            }
            LinkRow {
                glyph: "format_size"
                objectName: "uiScale"
                text: qsTr("Interface scale")

                onClicked: page.uiScale.ShowUIScaleSlider()
            }
        }
        Group {
            title: qsTr("Device")

            SwitchRow {
                glyph: "vibration"
                objectName: "feedback"
                on: page.appSettings.feedback
                text: qsTr("Haptic feedback")

                onSwitched: wanted => wanted ? page.appSettings.EnableAllFeedback() : page.appSettings.DisableAllFeedback()
            }
            SwitchRow {
                glyph: "screen_rotation"
                objectName: "rotation"
                on: page.displaySettings.autoRotation
                text: qsTr("Auto-rotate")

                onSwitched: wanted => wanted ? page.displaySettings.AutoScreenOrientation() : page.displaySettings.LockScreenOrientation()
            }
            SwitchRow {
                glyph: "fullscreen"
                objectName: "fullScreen"
                on: page.displaySettings.fullScreen
                text: qsTr("Full screen")
                visible: page.displaySettings.fullScreenOffered

                onSwitched: wanted => wanted ? page.displaySettings.EnableFullScreenMode() : page.displaySettings.DisableFullScreenMode()
            }
            ListRow {
                glyph: "speed"
                objectName: "frameRate"
                text: page.frameRate.label
                visible: page.frameRate.offered

                onClicked: page.frameRate.CycleThroughFPSOptions()
            }
            ListRow {
                glyph: "refresh"
                text: qsTr("Measure the refresh rate")

                onClicked: page.frameRate.ResetFrameRate()
            }
        }
        Group {
            title: qsTr("About")

            SwitchRow {
                glyph: "ads_click"
                objectName: "personalizedAds"
                on: page.consent.personalized
                text: qsTr("Personalised ads")
                visible: page.consent.consentNeeded

                onSwitched: wanted => wanted ? page.consent.PersonalizedAdsSwitchOn() : page.consent.PersonalizedAdsSwitchOff()
            }
            LinkRow {
                glyph: "privacy_tip"
                outside: true
                text: qsTr("Privacy policy")

                onClicked: page.links.ShowPrivacyPolicy()
            }
            LinkRow {
                glyph: "travel_explore"
                outside: true
                text: qsTr("Players of earlier editions")

                onClicked: page.links.OpenPlayerSite()
            }
            LinkRow {
                glyph: "info"
                objectName: "creditsLink"
                text: qsTr("Credits")

                onClicked: page.credits.Show()
            }
            Flow {
                Layout.fillWidth: true
                Layout.margins: Theme.small
                spacing: Theme.tiny

                Chip {
                    text: "Facebook"

                    onClicked: page.links.FaceBookButton()
                }
                Chip {
                    text: "Twitter"

                    onClicked: page.links.TwitterButton()
                }
                Chip {
                    text: "Instagram"

                    onClicked: page.links.InstaButton()
                }
                Chip {
                    text: "YouTube"

                    onClicked: page.links.YTButton()
                }
            }
        }
    }
    Dialog {
        objectName: "credits"
        open: page.credits.open
        parent: page

        onDismissed: page.credits.Hide()

        Message {
            glyph: "sports_soccer"
            text: qsTr("Made with Qt, SQLite, SQLiteCpp, QuaZip, pugixml, JSON for Modern C++ and CLI11. Set in Inter and Noto Sans, with Material Icons.")
            title: "Tarnix"
        }
        Button {
            Layout.fillWidth: true
            primary: false
            text: qsTr("Close")

            onClicked: page.credits.Hide()
        }
    }
}
