import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

// Covers the window until the set-up is done.
Scrim {
    id: root

    required property FirstTimeStart setup
    required property LocalizationController localization
    required property GameSettings game
    required property AdConsent consent
    required property OutsideLinks links

    // On a phone on its side the steps leave out their large icon, so that their buttons stay in sight.
    readonly property bool compact: height < Theme.readingWidth
    readonly property int stepSpacing: compact ? Theme.small : Theme.gap

    objectName: "firstStart"
    visible: setup.step !== FirstTimeStart.Done

    component Action: Button {
        Layout.fillWidth: true
    }

    gradient: Gradient {
        GradientStop {
            color: Theme.cards[5]
            position: 0
        }
        GradientStop {
            color: Theme.background
            position: 0.35
        }
    }

    ScrollColumn {
        anchors.centerIn: parent
        height: Math.min(implicitHeight, parent.height)
        padding: root.compact ? Theme.margin : Theme.large
        widest: Theme.column + Theme.tile
        width: parent.width

        ColumnLayout {
            objectName: "languageStep"
            spacing: root.stepSpacing
            visible: root.setup.step === FirstTimeStart.Language

            Message {
                Layout.bottomMargin: Theme.gap
                glyph: root.compact ? "" : "sports_soccer"
                text: qsTr("Every card, every rating, exactly. Choose your language to begin.")
                title: qsTr("Welcome to Tarnix")
            }
            LanguageChoice {
                localization: root.localization
            }
            Action {
                Layout.topMargin: Theme.gap
                objectName: "ok"
                text: qsTr("OK")

                onClicked: root.setup.FirstTimeStartupLanguageOKButton()
            }
        }
        ColumnLayout {
            objectName: "controlStep"
            spacing: root.stepSpacing
            visible: root.setup.step === FirstTimeStart.ControlType

            Message {
                glyph: root.compact ? "" : "sports_esports"
                text: qsTr("Contract costs follow the edition that you play.")
                title: qsTr("How do you play?")
            }
            ControlTypeChoice {
                game: root.game
            }
            Action {
                Layout.topMargin: Theme.gap
                objectName: "ok"
                text: qsTr("OK")

                onClicked: root.setup.FirstTimeStartupControlTypeOKButton()
            }
            Action {
                objectName: "platformOnly"
                primary: false
                text: qsTr("Choose the platform only")

                onClicked: root.setup.ShowPlatformTypeCanvas()
            }
        }
        ColumnLayout {
            objectName: "platformStep"
            spacing: root.stepSpacing
            visible: root.setup.step === FirstTimeStart.PlatformType

            Message {
                Layout.bottomMargin: Theme.gap
                glyph: root.compact ? "" : "devices"
                title: qsTr("Where do you play?")
            }
            ChoiceRow {
                glyph: "smartphone"
                objectName: "mobile"
                selected: root.game.mobileVersion
                text: qsTr("Mobile")

                onClicked: root.setup.SelectedMobilePlayformType()
            }
            ChoiceRow {
                glyph: "sports_esports"
                objectName: "console"
                selected: !root.game.mobileVersion
                text: qsTr("Console")

                onClicked: root.setup.SelectedConsolePlatformType()
            }
        }
        ColumnLayout {
            objectName: "consentStep"
            spacing: root.stepSpacing
            visible: root.setup.step === FirstTimeStart.Consent

            Message {
                Layout.bottomMargin: Theme.gap
                glyph: root.compact ? "" : "privacy_tip"
                text: qsTr("Ads keep Tarnix free. May they be chosen to suit you? You can change this in the settings.")
                title: qsTr("Personalised ads")
            }
            Action {
                objectName: "allow"
                text: qsTr("Allow")

                onClicked: root.consent.RelevantAdsButton()
            }
            Action {
                objectName: "deny"
                primary: false
                text: qsTr("Don't allow")

                onClicked: root.consent.NoRelevantAds()
            }
            Action {
                primary: false
                text: qsTr("Decide later")
                visible: root.consent.mayPostpone

                onClicked: root.consent.iosAdNotDeterminedButton()
            }
            Action {
                fill: Theme.none
                primary: false
                text: qsTr("Privacy policy")

                onClicked: root.links.ShowPrivacyPolicy()
            }
        }
    }
}
