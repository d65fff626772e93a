/*
 * Follows a player's pictures through the app: the card view with its editor, the saved PNG and
 * GIF, the pack reveal, the player editor and the kit viewer. The tests act through taps, drags
 * and keys, then check both the items on screen and the controllers under the scene's media.
 * Pictures, saves and kits arrive some time after the tap that asks for them, so a wait on the
 * controller's state stands between such a tap and the checks. The fixture points the album and
 * recorder folders at a temporary folder, where the saved files are then looked for.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

namespace tarnix {
namespace {

/// Takes the addresses that would open in the browser.
class CaughtBrowser : public QObject {
    Q_OBJECT

public:
    // Registers for the https scheme alone, by the name of the method, so renaming Open means
    // changing this string as well. Qt calls the method through the meta-object system, which is
    // why it has to be invokable and take one QUrl.
    CaughtBrowser() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    // The handler must not outlive this object, as Qt would go on sending addresses to it.
    ~CaughtBrowser() override { QDesktopServices::unsetUrlHandler("https"); }

    Q_INVOKABLE void Open(const QUrl& url) { opened.append(url); }

    QList<QUrl> opened;
};

class MediaTour : public Tour {
protected:
    // Writes the folders into the settings file in the constructor, so that they are in place
    // before a test calls Launch.
    MediaTour()
    {
        StoredSettings settings(DataFolder(dataDir.path()).SettingsFile("tarnix.ini"));
        settings.SetString("albumFolder", album.path());
        settings.SetString("recorderFolder", album.path());
    }

    void ShowPlayer(PlayerId id)
    {
        scene->shell.Controller().OpenPlayer({id});
        Settle();
    }

    // The condition is pasted in after WHERE and may therefore carry its own LIMIT. It has to
    // match a card, as the result is unwrapped at once.
    PlayerId CardWhere(const QString& condition)
    {
        return scene->data.Databases()
            .player.QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE " + condition)
            .value();
    }

    void ViewCard(PlayerId id)
    {
        ShowPlayer(id);
        Tap("playerScreen > menu");
        Tap("contextMenu > View Card");
        WaitUntilGone("contextMenu");
        Find("cardFace");
        // The card face appears before its pictures are sure to be there. Waiting for both keeps a
        // half-filled card out of the checks and saves that follow.
        WaitFor("the pictures", [this] {
            PlayerCard& card = scene->media.Card();
            return !card.PlayerImage()->IsFetching() && !card.BackGroundImage()->IsFetching();
        });
    }

    void WaitForKit()
    {
        // Needs the model as well as the end of loading: for a club without kits loading ends too,
        // but no model is shown, so this wait does not suit that case.
        WaitFor("the kit",
            [this] { return scene->media.KitScreen().ModelShown() && !scene->media.KitLoader().IsLoading(); });
    }

    QTemporaryDir album;
};

TEST_F(MediaTour, ViewCardLaysEachTypeOut)
{
    Launch();
    ViewCard(landmarks::striker);
    // The five stars below are expected of an overall of 87, so the test stops here if the sample
    // content says otherwise.
    ASSERT_EQ(scene->data.Players().SearchPlayerId(landmarks::striker)->Overall, 87);
    EXPECT_EQ(scene->media.Card().Stars(), 5);
    EXPECT_TRUE(IsShown("cardInfo"));
    EXPECT_TRUE(IsShown("cardLevel"));
    Save("card-standard");
    ViewCard(CardWhere("PlayerType = 2 LIMIT 1"));
    EXPECT_FALSE(IsShown("cardInfo"));
    // The name stands along the edge below the club's badge, however long it is.
    scene->media.EditMode().SetPlayerName("Maximilian Oberhausen");
    ExpectApart({"cardNameShade", "cardLogoPlace"});
    EXPECT_FALSE(Find("cardName").property("truncated").toBool());
    Save("card-featured");
    ViewCard(CardWhere("PlayerType = 4 LIMIT 1"));
    EXPECT_FALSE(IsShown("cardLevel"));
    Save("card-legend");
}

TEST_F(MediaTour, EditsTheCardAndSavesItAsAPictureAndAGif)
{
    Launch();
    ViewCard(landmarks::striker);
    Tap("editCard");
    Save("card-edit");
    Type("nameInput", "My Striker");
    // The field takes any three characters; the widest of them, as well as 100, fit the card whole.
    for (const QString overall : {"WWW", "100"}) {
        Type("overallInput", overall);
        EXPECT_EQ(Text("cardOverall"), overall);
        EXPECT_FALSE(Find("cardOverall").property("truncated").toBool()) << overall.toStdString() << " fits";
    }
    EXPECT_EQ(Text("cardName"), "My Striker");
    {
        const QQuickItem& field = Find("overallInput");
        // The field still holds "100", the last text typed, and has to show it without scrolling.
        EXPECT_LE(field.property("contentWidth").toReal(), field.width());
    }
    const QPointF before = scene->media.Card().PlayerImage()->Position();
    // The points are fractions of the item, so this pulls the picture left by a fifth of the
    // card's width and down by a fifth of its height.
    Drag("cardFace", {0.6, 0.3}, {0.4, 0.5});
    EXPECT_NE(scene->media.Card().PlayerImage()->Position(), before);
    Drag("playerSize", {0.4, 0.5}, {0.7, 0.5});
    EXPECT_GT(scene->media.Card().PlayerImage()->Scale(), 1);
    Drag("playerRotation", {0.5, 0.5}, {0.6, 0.5});
    EXPECT_NE(scene->media.Card().PlayerImage()->Rotation(), 0);
    // Stays off for the rest of the test: the pack reveal further down must leave the position out
    // as well.
    Tap("positionToggle");
    EXPECT_FALSE(IsShown("cardPosition"));
    Save("card-edit-player");

    Tap("editTabs > backgroundTab");
    Tap("backgroundChoice");
    Tap("options > Sunset.png");
    Tap("foregroundChoice");
    Tap("options > Gold Frame.png");
    // The background has to finish fetching, while the foreground is known by its choice, where 1
    // stands for the frame just tapped.
    WaitFor("the chosen pictures", [this] {
        return !scene->media.Card().BackGroundImage()->IsFetching()
            && scene->media.Downloader().ForegroundChoice() == 1;
    });
    Save("card-edit-background");

    // A picture of the user's own, through the in-app picker, which starts in the album.
    QImage own(200, 300, QImage::Format_RGB32);
    // One flat colour makes the import easy to recognise: a single pixel of the card's background
    // tells whether this picture has arrived.
    own.fill(Qt::darkCyan);
    ASSERT_TRUE(own.save(album.filePath("own.png")));
    Reveal("picksBackground > files");
    Tap("picksBackground > files");
    Back();
    WaitUntilGone("fileBrowser");
    EXPECT_TRUE(IsShown("editControls")) << "back closes the picker alone";
    Tap("picksBackground > files");
    Tap("albumFolder");
    Find("fileBrowser > own.png");
    Save("card-file-browser");
    Tap("fileBrowser > own.png");
    WaitUntilGone("fileBrowser");
    WaitFor("the imported picture",
        [this] { return scene->media.Card().BackGroundImage()->Picture().pixelColor(0, 0) == QColor(Qt::darkCyan); });
    Save("card-edit-imported");

    Back();
    EXPECT_TRUE(IsShown("saveCard"));
    Tap("saveCard");
    // Nothing has been saved yet in this test, so a path that is not empty marks the end of the
    // first save.
    WaitFor("the saved card", [this] { return !scene->media.Saver().LastSaved().isEmpty(); });
    const QString png = scene->media.Saver().LastSaved();
    EXPECT_TRUE(png.startsWith(album.path()) && png.endsWith(".png")) << png.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(546, 768));
    EXPECT_EQ(scene->shell.Toast().Text(), Tr("tarnix::ScreenShotHelperController", "Saved"));
    Save("card-view");

    // Saving again, after an edit, keeps the first picture.
    Tap("editCard");
    Type("nameInput", "My Striker 2");
    Tap("doneEditing");
    EXPECT_TRUE(Find("saveCard").isEnabled()) << "the button comes back after a save";
    Tap("saveCard");
    // The path is no longer empty, so the end of this save shows as a path that differs from the
    // first. The two cards therefore need different file names, which also keeps the first file on
    // disk.
    WaitFor("the second card", [&] { return scene->media.Saver().LastSaved() != png; });
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_TRUE(Find("saveCard").isEnabled());

    EXPECT_FALSE(IsShown("recordingBadge"));
    Tap("recordGif");
    // The same button starts and ends the recording, so the second tap has to wait until there are
    // frames to save.
    WaitFor("a few frames", [this] { return scene->media.Saver().RecordedFrames() >= 3; });
    EXPECT_TRUE(IsShown("recordingBadge"));
    EXPECT_EQ(Text("title"), Tr("CardScreen", "Recording"));
    EXPECT_EQ(Text("recordGif"), Tr("CardScreen", "Save GIF"));
    Save("card-recording");
    Tap("recordGif");
    WaitFor("the saved GIF", [this] { return scene->media.Saver().LastSaved().endsWith(".gif"); });
    const QString gif = scene->media.Saver().LastSaved();
    EXPECT_TRUE(gif.startsWith(QDir(album.path()).filePath("Gifs/"))) << gif.toStdString();
    QImageReader reader(gif);
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.size(), QSize(546, 768));
    EXPECT_FALSE(IsShown("recordingBadge"));
    Tap("saveCard");
    // The last saved path ends in ".gif" at this point, so a ".png" ending can only come from the
    // new save.
    WaitFor("a card after the GIF", [&] { return scene->media.Saver().LastSaved().endsWith(".png"); });

    Tap("openPack");
    WaitFor("the reveal", [this] { return scene->media.Opener().CanvasShown(); });
    Find("revealName");
    EXPECT_EQ(scene->gamePlan.Gameplan().Stadium()->Current(), StadiumController::Dressing::PackOpener);
    EXPECT_FALSE(IsShown("revealPosition")) << "the position toggle is off";
    {
        // The stadium films the reveal with its pack camera, framed for the window's shape.
        const auto* camera = Find("stadiumView").property("camera").value<QObject*>();
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->objectName(), "packCamera");
        EXPECT_FLOAT_EQ(camera->property("fieldOfView").toFloat(), scene->media.OpenerLayout().FieldOfView());
    }
    // Taken before the tap, as the replay is recognised by the count going up by exactly one.
    const int starts = scene->media.Opener().Starts();
    Tap("replayPack");
    EXPECT_EQ(scene->media.Opener().Starts(), starts + 1);
    WaitFor("the card", [this] { return Find("revealCard").opacity() == 1; });
    Save("pack-reveal");
    // Leaves the reveal for the card view, which must stop the playing; the next step back leads
    // on to the player's page.
    Back();
    EXPECT_FALSE(scene->media.Opener().Playing());
    Find("saveCard");

    Back();
    EXPECT_TRUE(IsShown("playerScreen"));
}

TEST_F(MediaTour, TheEditorShowsThePlayersNumbersInMenusThatFoldOut)
{
    Launch();
    ShowPlayer(landmarks::striker);
    Tap("playerScreen > menu");
    Tap("contextMenu > Edit..");
    WaitUntilGone("contextMenu");
    Find("editorView");
    const Player& player = scene->media.Editor().EditedPlayer();
    // The reference follows the player being edited, so the wait compares the screen with the
    // current overall.
    WaitFor("the numbers", [&] { return Text("editorOverall") == QString::number(player.Overall); });
    EXPECT_EQ(Text("editorPosition"), QString::number(static_cast<int>(player.RegisteredPosition)));
    Save("player-editor");
    for (const char* menu : {"abilitiesMenu", "skillsMenu", "positionsMenu", "attributesMenu"}) {
        Reveal(QString(menu) + " > menuButton");
        Tap(QString(menu) + " > menuButton");
        // Opening one menu pushes the others about, so the layout comes to rest before the next
        // one is brought into view.
        Settle();
    }
    Save("player-editor-menus");
}

TEST_F(MediaTour, KitsTurnAndStepAndSayWhyWhenAClubHasNone)
{
    Launch();
    ShowPlayer(landmarks::striker);
    Reveal("kits");
    Tap("kits");
    WaitForKit();
    // This order sets the kit numbers used below: 0 is away, 1 is home and 2 is the goalkeeper's.
    EXPECT_EQ(scene->media.KitLoader().KitUrlList(), QStringList({"AWAY.png", "HOME.png", "GK.png"}));
    {
        const auto club
            = scene->media.Teams().GetTeamNames(scene->data.Players().SearchPlayerId(landmarks::striker)->Club).value();
        EXPECT_EQ(Text("kitClub"), scene->settings.Localization().Shown(club.Name, club.NameJapanese));
    }
    EXPECT_EQ(Text("kitName"), Tr("tarnix::KitLoader", "Away"));
    EXPECT_TRUE(IsShown("kitDots"));
    EXPECT_FALSE(IsShown("kitMakerNote"));
    Save("kits");
    // At rest the shirt is not drawn again.
    WaitUntilGone("toast");
    Settle();
    int frames = 0;
    // Each frame the window presents adds one, so a still shirt must leave the count at 0 for the
    // half second.
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    QTest::qWait(500);
    // Ends the counting before the next steps draw frames, and before the local counter that the
    // lambda refers to goes away.
    QObject::disconnect(counting);
    EXPECT_EQ(frames, 0);
    Tap("nextKit");
    WaitForKit();
    EXPECT_EQ(scene->media.KitLoader().CurrentKitNumber(), 1);
    EXPECT_EQ(scene->media.KitLoader().ShownKit(), 1);
    EXPECT_EQ(Text("kitName"), Tr("tarnix::KitLoader", "Home"));
    // From kit 1 the first tap leads to 0 and the second wraps round to 2.
    Tap("previousKit");
    Tap("previousKit");
    WaitForKit();
    EXPECT_EQ(scene->media.KitLoader().CurrentKitNumber(), 2) << "previous on the first wraps to the last";
    Press(Qt::Key_Right);
    WaitForKit();
    EXPECT_EQ(scene->media.KitLoader().CurrentKitNumber(), 0) << "the arrow keys step as the buttons do";
    Press(Qt::Key_Left);
    WaitForKit();
    EXPECT_EQ(scene->media.KitLoader().CurrentKitNumber(), 2);
    const float turned = scene->media.RotateKit().Rotation().y();
    Drag("kitView", {0.3, 0.5}, {0.7, 0.5});
    // Dragging to the right lowers the angle about the y axis.
    EXPECT_LT(scene->media.RotateKit().Rotation().y(), turned);
    Save("kits-turned");
    // Catches the addresses from here to the end of the test, so the size of its list also shows
    // when a tap opens nothing.
    CaughtBrowser browser;
    Tap("kitMaker");
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl("https://example.org/kit-maker")}));
    EXPECT_FALSE(IsShown("kitMakerNote"));
    {
        // A maker without a page: the tile says that its link leads nowhere.
        const CardPicture& logo = *scene->media.Kits().Logo();
        scene->media.Kits().EnableKitsView(QUrl(), server.Address("/quorvel22/images/kits/maker.png"));
        WaitFor("the logo", [&] { return logo.Ready(); });
        Tap("kitMaker");
        // Still the one address from the tap before: the empty link was not handed on.
        EXPECT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(Text("kitMakerNote"), Tr("KitScreen", "This link cannot be opened"));
        Save("kits-no-link");
    }

    // Away to a menu screen and back: the viewer shows its shirt again.
    OpenFromMenu("managers");
    Back();
    WaitForKit();
    EXPECT_TRUE(scene->media.KitScreen().ModelShown());

    // The team menu offers the same kits.
    ShowPlayer(landmarks::striker);
    Tap("playerScreen > club");
    Tap("teamScreen > menu");
    // Has to listen before the tap, or the signal it counts would be missed.
    QSignalSpy opened(&scene->media.KitScreen(), &FocusedKitScreen::screenWanted);
    Tap("contextMenu > Kits");
    WaitUntilGone("contextMenu");
    WaitForKit();
    EXPECT_EQ(opened.count(), 1) << "one tap opens the viewer once";
    EXPECT_EQ(scene->media.KitLoader().Id(), scene->data.Players().SearchPlayerId(landmarks::striker)->Club);
    EXPECT_EQ(scene->media.KitLoader().KitCount(), 3);
    Back();
    Find("teamScreen");

    const int noFolder = 107;
    scene->media.KitScreen().ShowFocusedKitScreen(noFolder);
    // Waits for the loader alone, as no model will come for this club. The toast then has to give
    // the reason, and the empty viewer its own sign.
    WaitFor("the reason", [this] { return !scene->media.KitLoader().IsLoading(); });
    EXPECT_FALSE(scene->shell.Toast().Text().isEmpty());
    EXPECT_FALSE(scene->media.KitScreen().ModelShown());
    EXPECT_TRUE(IsShown("noKit"));
    Save("kits-none");
}

} // namespace
} // namespace tarnix

#include "MediaTour.moc"
