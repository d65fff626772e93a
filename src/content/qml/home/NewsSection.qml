pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Content
import Tarnix.Ui

Item {
    id: root

    required property LatestNews news

    implicitHeight: news.images.length > 0 ? section.implicitHeight : 0

    HomeSection {
        id: section

        anchors.horizontalCenter: parent.horizontalCenter
        title: qsTr("Latest News")
        width: Math.min(root.width, Theme.readingWidth)

        Carousel {
            id: pager

            Layout.fillWidth: true
            implicitHeight: section.width / Theme.bannerAspect
            model: root.news.images
            objectName: "news"

            delegate: PictureButton {
                required property int index
                required property url modelData

                height: pager.height
                objectName: "newsPage"
                source: modelData
                text: section.title
                width: pager.width

                onClicked: root.news.OpenWebLink(index)
            }
        }
    }
}
