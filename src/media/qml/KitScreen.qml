pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tarnix.Media as Media
import Tarnix.Shell
import Tarnix.Ui

// A club's kits on a shirt that turns under a finger.
Item {
    id: page

    required property UXManager navigation
    required property Media.KitLoader loader
    required property Media.FocusedKitScreen viewer
    required property Media.RotateKit rotation
    required property Media.KitController kits
    required property Media.KitViewScreenLayoutController layout

    readonly property bool wide: width > height

    onWideChanged: layout.LayoutManager(wide ? "Landscape" : "fallback")
    Component.onCompleted: layout.LayoutManager(wide ? "Landscape" : "fallback")

    // One animation serves the fade both ways.
    Rectangle {
        anchors.fill: parent
        color: page.viewer.focused ? Theme.panel : Theme.background

        Behavior on color {
            ColorAnimation {
                duration: page.viewer.fadeDuration * 1000
            }
        }
    }
    View3D {
        id: view

        anchors.fill: parent
        // On a turned phone the shirt would reach down over the buttons.
        anchors.bottomMargin: page.wide ? controls.height + 2 * Theme.margin : 0
        anchors.topMargin: bar.height
        objectName: "kitView"

        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.MSAA
            backgroundMode: SceneEnvironment.Transparent
        }

        PerspectiveCamera {
            fieldOfView: 30
            z: 500
        }
        DirectionalLight {
            brightness: 1.3
            eulerRotation.x: -20
            eulerRotation.y: -25
            visible: page.viewer.lights
        }
        DirectionalLight {
            brightness: 0.7
            eulerRotation.x: -10
            eulerRotation.y: 155
            visible: page.viewer.lights
        }
        Model {
            eulerRotation: page.rotation.rotation
            objectName: "shirt"
            scale: Qt.vector3d(page.layout.scale, page.layout.scale, page.layout.scale)
            visible: page.viewer.modelShown
            y: page.layout.y

            geometry: Media.ShirtGeometry {
            }
            materials: PrincipledMaterial {
                cullMode: Material.NoCulling
                metalness: 0
                roughness: 0.8

                baseColorMap: Texture {
                    textureData: Media.KitTexture {
                        image: page.loader.kit // qmllint disable type property
                    }
                }
            }
        }
    }
    // One finger turns the shirt; a second stops it.
    DragHandler {
        property real last: 0

        maximumPointCount: 1
        target: null

        onActiveChanged: last = 0
        onTranslationChanged: {
            page.rotation.Drag(translation.x - last, 1);
            last = translation.x;
        }
    }
    // The arrow keys step through the kits, as the buttons do.
    Shortcut {
        enabled: page.visible && page.loader.kitCount > 1
        sequences: ["Right"]

        onActivated: page.loader.NextKit()
    }
    Shortcut {
        enabled: page.visible && page.loader.kitCount > 1
        sequences: ["Left"]

        onActivated: page.loader.PreviousKit()
    }
    AppBar {
        id: bar

        title: qsTr("Kits")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
    // Whose kit, and which.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.stroke
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        y: bar.height

        Label {
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            objectName: "kitClub"
            size: Theme.sectionSize
            strong: true
            text: page.loader.clubName
            visible: text !== ""
            width: parent.width
        }
        Caption {
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            objectName: "kitName"
            text: page.loader.kitName
            visible: page.viewer.modelShown && text !== ""
            width: parent.width
        }
    }
    Spinner {
        anchors.centerIn: view
        visible: page.loader.loading
    }
    // Once the toast that gave the reason has gone, the empty stage still says why.
    Message {
        anchors.centerIn: view
        glyph: "checkroom"
        objectName: "noKit"
        text: qsTr("Try another club, or check the connection.")
        title: qsTr("No kit to show")
        visible: page.viewer.focused && !page.loader.loading && !page.viewer.modelShown
        width: Math.min(view.width - 2 * Theme.margin, Theme.column)
    }
    // One dot for each of the club's kits, the one on the shirt lit.
    Row {
        anchors.bottom: controls.top
        anchors.bottomMargin: Theme.small
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "kitDots"
        spacing: Theme.small
        visible: page.loader.kitCount > 1

        Repeater {
            model: page.loader.kitCount

            Rectangle {
                required property int index

                color: index === page.loader.shownKit ? Theme.accent : Theme.line
                height: Theme.small
                radius: height / 2
                width: height
            }
        }
    }
    Row {
        id: controls

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.large

        IconButton {
            enabled: page.loader.kitCount > 1
            fill: Theme.raised
            glyph: "chevron_left"
            height: Theme.touch
            objectName: "previousKit"
            text: qsTr("Previous kit")
            width: Theme.touch

            onClicked: page.loader.PreviousKit()
        }
        Pressable {
            anchors.bottom: parent.bottom
            height: Theme.touch + (note.visible ? note.height : 0)
            objectName: "kitMaker"
            text: qsTr("Kit maker")
            visible: page.kits.kitViewKitMakerLogo.shown && page.kits.kitViewKitMakerLogo.ready
            width: Theme.touch * 2.5

            onClicked: page.kits.GotToKitMakersWebsite()

            contentItem: Column {
                Media.CardPictureView {
                    height: Theme.touch
                    picture: page.kits.kitViewKitMakerLogo
                    width: parent.width
                }
                // The logo alone would not say that it leads nowhere here.
                Caption {
                    id: note

                    color: Theme.worse
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "kitMakerNote"
                    size: Theme.tinySize
                    text: qsTr("This link cannot be opened")
                    visible: page.kits.linkUnavailable
                    width: parent.width
                    wrapMode: Text.Wrap
                }
            }
        }
        IconButton {
            enabled: page.loader.kitCount > 1
            fill: Theme.raised
            glyph: "chevron_right"
            height: Theme.touch
            objectName: "nextKit"
            text: qsTr("Next kit")
            width: Theme.touch

            onClicked: page.loader.NextKit()
        }
    }
}
