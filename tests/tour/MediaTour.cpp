#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include <QImageReader>

namespace tarnix {
namespace {

class MediaTour : public Tour {
protected:
    MediaTour()
    {
        StoredSettings settings(DataFolder(dataDir.path()).SettingsFile("tarnix.ini"));
        settings.SetString("albumFolder", album.path());
        settings.SetString("recorderFolder", album.path());
    }

    void ShowPlayer(PlayerId id)
    {
        scene->shell.controller.OpenPlayer({id});
        Settle();
    }

    PlayerId CardWhere(const QString& condition)
    {
        return scene->data.databases.player
            .QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE " + condition)
            .value();
    }

    void ViewCard(PlayerId id)
    {
        ShowPlayer(id);
        Tap("playerScreen > menu");
        Tap("contextMenu > View Card");
        WaitUntilGone("contextMenu");
        Find("cardFace");
        WaitFor("the pictures", [this] {
            PlayerCard& card = scene->media.card;
            return !card.PlayerImage()->IsFetching() && !card.BackGroundImage()->IsFetching();
        });
    }

    QTemporaryDir album;
};

TEST_F(MediaTour, ViewCardLaysEachTypeOut)
{
    Launch();
    ViewCard(landmarks::striker);
    EXPECT_TRUE(IsShown("cardInfo"));
    EXPECT_TRUE(IsShown("cardLevel"));
    Save("card-standard");
    ViewCard(CardWhere("PlayerType = 2 LIMIT 1"));
    EXPECT_FALSE(IsShown("cardInfo"));
    Save("card-featured");
    ViewCard(CardWhere("PlayerType = 4 LIMIT 1"));
    EXPECT_FALSE(IsShown("cardLevel"));
    Save("card-legend");
}

} // namespace
} // namespace tarnix
