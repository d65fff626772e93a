/*
 * Drives the player card, its editor, the picture lists and the pack reveal against a loopback
 * server and an in-memory database. The fixture stores four players and answers paths ending in
 * .png with a red picture, unless a test scripts something else. Most tests call Show, which opens
 * a card and runs the loop until its five pictures have stopped fetching, and then read the card's
 * state. Tests that need a fetch still pending call ShowPlayerCard directly, since Show would wait
 * for the stalled transfer.
 */
#include "data/Schema.h"
#include "media/card/PlayerBackGroundTextureDownloader.h"
#include "media/card/PlayerCard.h"
#include "media/card/PlayerCardEditMode.h"
#include "media/reveal/PackOpenerController.h"
#include "media/reveal/PackOpenerScreenLayoutController.h"
#include "platform/FrameLoop.h"
#include "platform/PictureLoader.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/PlayerCardFixture.h"
#include "support/TestCard.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using Transfer = LoopbackServer::Answer::Transfer;

QByteArray Png(QSize size, QColor color = Qt::red)
{
    // This format has no alpha, so the pixels come back opaque and can be compared with a named
    // colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// Cards by their stored category; a few have no pictures on the server.
class CardTest : public testing::Test, protected PlayerCardFixture {
protected:
    // The last digit of each id repeats the type stored for that player, so 104 is of type 4 and
    // 109 of type 9.
    static constexpr PlayerId standardId = 101;
    static constexpr PlayerId featuredId = 102;
    static constexpr PlayerId legendId = 104;
    static constexpr PlayerId unknownId = 109;

    CardTest()
        : server([](const QString& path) {
            // Any other path gets a 404, so a test that reads a picture list must script the
            // answer for its folder.
            return path.endsWith(".png") ? LoopbackServer::Answer {.body = Png({64, 32})}
                                         : LoopbackServer::Answer {.status = 404};
        })
    {
        endpoints.Set("content", server.Address());
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
        // The first pair is spelled out so that the bare braces after it take the same type.
        for (const auto& [id, type] : {std::pair {standardId, 1}, {featuredId, 2}, {legendId, 4}, {unknownId, 9}}) {
            Player card = TestCard(80, id);
            card.PlayerType = static_cast<CardType>(type);
            card.Weight = 75;
            card.Age = 27;
            // The overall also decides the stars: type 1 gets 71 and so two stars, type 9 gets 79
            // and so three.
            card.Overall = 70 + type;
            // The club number ends up in the logo's path: club 9 asks for e_000009.png.
            card.Club = type;
            card.Country = 12;
            card.Name = QString("Player %1").arg(type);
            // Type 1 is stored without a Japanese name, which the test of those names relies on.
            card.JapName = type == 1 ? QString() : QString("選手%1").arg(type);
            Insert(databases.player, "player export", Player::TableColumns(), card);
        }
    }

    // Waits until none of the card's pictures is fetching, whether they arrived or failed. A fatal
    // assertion in a helper leaves only the helper, so the calling test still goes on after it.
    void Settle()
    {
        ASSERT_TRUE(loop.RunUntil(
            [this] { return std::ranges::none_of(Pictures(), [](CardPicture* p) { return p->IsFetching(); }); }));
    }

    std::array<CardPicture*, 5> Pictures()
    {
        return {
            card.PlayerImage(), card.TeamLogoImage(), card.BackGroundImage(), card.ForegroundImage(), card.FlagImage()};
    }

    // The two conditions vary apart: a flag may be loaded while its toggle hides it, or be
    // switched on before any picture has filled it.
    bool Drawn(CardPicture* picture) { return picture->Shown() && picture->Ready(); }

    void Show(PlayerId id)
    {
        ASSERT_TRUE(card.ShowPlayerCard(id));
        Settle();
    }

    LogCapture log;
    LoopbackServer server;
    // Members are built in the order they are declared, so the server must stand above the
    // downloader, which asks for its address, and the downloader above the edit mode, which takes
    // it. The first address is the backgrounds' list, the second the foregrounds'.
    PlayerBackGroundTextureDownloader downloader {
        web, pictures, card, {QUrl(server.Address("/backgrounds/")), QUrl(server.Address("/foregrounds/"))}};
    PlayerCardEditMode editMode {card, downloader};
};

TEST_F(CardTest, LaysEachCategoryOutForItsType)
{
    struct Case {
        PlayerId id;
        PlayerCard::CardType type;
        bool standardLines;
        QPointF condition;
        QPointF name;
    };
    // The cases run on one card and their order matters: the last one shows that neither the
    // featured nor the legend layout leaves anything behind.
    const Case cases[] = {
        {standardId, PlayerCard::normal, true, PlayerCard::conditionAtPlace, {0, -204}},
        {featuredId, PlayerCard::featured, false, PlayerCard::movedCondition, {-229, -236}},
        {legendId, PlayerCard::legend, false, PlayerCard::conditionAtPlace, {0, -204}},
        // After a featured card, the letter comes back to its place.
        {standardId, PlayerCard::normal, true, PlayerCard::conditionAtPlace, {0, -204}},
    };
    for (const Case& c : cases) {
        Show(c.id);
        EXPECT_EQ(card.Type(), c.type) << c.id;
        EXPECT_EQ(card.StandardLinesShown(), c.standardLines) << c.id;
        // The condition is expected to show just where the standard lines do, so both share one
        // column of the table.
        EXPECT_EQ(card.ConditionShown(), c.standardLines) << c.id;
        EXPECT_EQ(card.ConditionPlace(), c.condition) << c.id;
        EXPECT_EQ(card.NamePlace(), c.name) << c.id;
        EXPECT_EQ(editMode.CurrentMode(), PlayerCardEditMode::Mode::View);
        for (CardPicture* picture : {card.PlayerImage(), card.BackGroundImage(), card.ForegroundImage()}) {
            EXPECT_TRUE(Drawn(picture)) << c.id;
        }
    }
    // These lines read the standard player, shown last; the weight of 75 and the age of 27 come
    // from the fixture.
    EXPECT_EQ(card.InfoText(), "180cm 75kg Age 27");
    EXPECT_EQ(card.LevelText(), "1/30");
    EXPECT_EQ(card.PlayerImage()->Scale(), 0.55);
    EXPECT_EQ(card.PlayerImage()->Position(), QPointF(100, 200));
}

TEST_F(CardTest, ColoursStarsByOverall)
{
    // The values sit on both sides of each step: 69 and 70, 74 and 75, 79 and 80, 84 and 85. A
    // comparison that is off by one would fail at one of these pairs.
    for (const auto& [overall, stars] :
        {std::pair {0, 1}, {69, 1}, {70, 2}, {74, 2}, {75, 3}, {79, 3}, {80, 4}, {84, 4}, {85, 5}, {99, 5}}) {
        card.StarCount(overall);
        EXPECT_EQ(card.Stars(), stars) << overall;
    }
}

TEST_F(CardTest, AnUnknownPlayerOpensNothingAndKeepsTheCard)
{
    // A known card comes first, so that there is something to keep.
    Show(legendId);
    int openings = 0;
    // Connected only after the first card has opened, so the count covers nothing but the failing
    // call.
    QObject::connect(&card, &PlayerCard::opening, [&] { ++openings; });
    EXPECT_FALSE(card.ShowPlayerCard(4242));
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(toast.Text(), "Player not found");
    EXPECT_EQ(card.GetPlayerName(), "Player 4");
    EXPECT_EQ(card.PlayerID(), legendId);
}

TEST_F(CardTest, AnUnknownTypeGetsTheGenericFaceAndItsOwnLogo)
{
    // With the standard card loaded first, a background or foreground left over from it would be
    // noticed below.
    Show(standardId);
    // Blue sets this club's logo apart from the red picture that the server gives by default.
    server.Script("/quorvel22/images/symbol/Emblem/e_000009.png", {.body = Png({20, 20}, Qt::blue)});
    Show(unknownId);
    EXPECT_EQ(card.PlayerImage()->Picture(), PlayerCard::GenericFace());
    EXPECT_TRUE(Drawn(card.PlayerImage()));
    EXPECT_FALSE(Drawn(card.BackGroundImage()));
    EXPECT_FALSE(Drawn(card.ForegroundImage()));
    EXPECT_EQ(card.TeamLogoImage()->Picture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(card.StandardLinesShown());
    EXPECT_EQ(card.GetPlayerName(), "Player 9");
    // The stored overall is 70 + 9 = 79, the last value with three stars.
    EXPECT_EQ(card.Stars(), 3);
}

TEST_F(CardTest, AFailedFaceFallsBackToTheGenericOne)
{
    // Only the face of player 101 is refused. The script has to be in place before Show asks for
    // it.
    server.Script("/quorvel22/images/Player/101_.png", {.status = 404});
    Show(standardId);
    EXPECT_EQ(card.PlayerImage()->Picture(), PlayerCard::GenericFace());
    EXPECT_TRUE(Drawn(card.PlayerImage()));
}

TEST_F(CardTest, TheFlagShowsOnlyByItsToggleAndNeverEmpty)
{
    // The transfer that never completes keeps the flag without a picture while its toggle is
    // already on.
    server.Script("/quorvel22/images/symbol/Nationality/012.png", {.transfer = Transfer::Stalled});
    ASSERT_TRUE(card.ShowPlayerCard(standardId));
    editMode.ToggleFlag(true);
    EXPECT_FALSE(Drawn(card.FlagImage())) << "nothing has filled it yet";
    // Both players have country 12, so the next card asks for the same flag; the stalled answer
    // must be gone before Show waits for it.
    server.Reset();
    Show(legendId);
    EXPECT_TRUE(card.FlagImage()->Ready()) << "each fill loads the card's flag";
    EXPECT_FALSE(card.FlagImage()->Shown()) << "and only the toggle shows it";
    editMode.ToggleFlag(true);
    EXPECT_TRUE(Drawn(card.FlagImage()));
}

TEST_F(CardTest, AnImportReplacesAPendingFetchAndRespectsTheUsersToggle)
{
    // The logo stays on its way, so the import below arrives while the fetch is still pending.
    server.Script("/quorvel22/images/symbol/Emblem/e_000001.png", {.transfer = Transfer::Stalled});
    ASSERT_TRUE(card.ShowPlayerCard(standardId));
    QImage own(30, 60, QImage::Format_ARGB32);
    own.fill(Qt::green);
    ASSERT_TRUE(card.TeamLogoImage()->IsFetching());
    card.TeamLogoImage()->Put(own);
    EXPECT_FALSE(card.TeamLogoImage()->IsFetching());
    EXPECT_TRUE(Drawn(card.TeamLogoImage())) << "the logo toggle's silent default is no choice of the user's";
    // The picture of 30 by 60 is doubled on both sides and keeps its ratio of 1 to 2.
    EXPECT_EQ(card.TeamLogoImage()->Size(), QSizeF(60, 120)) << "fitted to its place";

    // From here on the user has chosen, and a second import must not bring the logo back into
    // view.
    editMode.ToggleLogo(false);
    card.TeamLogoImage()->Put(own);
    EXPECT_FALSE(card.TeamLogoImage()->Shown());

    // A failed fetch hid the background; an import shows it.
    server.Reset();
    server.Script("/quorvel22/images/bg.png", {.status = 404});
    card.BackGroundImage()->Fetch(QUrl(server.Address("/quorvel22/images/bg.png")));
    // The failure has to be taken in first, or the import would meet a pending fetch instead of a
    // hidden background.
    Settle();
    card.BackGroundImage()->Put(own);
    EXPECT_TRUE(Drawn(card.BackGroundImage()));
}

TEST_F(CardTest, JapaneseNamesAreReadAtEachFillWithoutFallback)
{
    localization.EnableJapNames();
    Show(standardId);
    // The stored Japanese name is empty, and the card shows it so rather than turning to "Player
    // 1".
    EXPECT_EQ(card.GetPlayerName(), "");
    Show(legendId);
    EXPECT_EQ(card.GetPlayerName(), "選手4");
    // The name was read when the card was filled, so changing the setting alone does not rewrite
    // it.
    localization.DisableJapNames();
    EXPECT_EQ(card.GetPlayerName(), "選手4") << "the card shown stays as it is";
}

TEST_F(CardTest, EditControlsActOnTheCardAndDefaultsComeBack)
{
    Show(standardId);
    editMode.EditMode();
    editMode.SetOverallValue("85");
    EXPECT_EQ(card.Stars(), 5);
    // Neither an empty text nor "7x" is a whole number, so the five stars earned by 85 stay,
    // although the empty text itself does reach the card.
    editMode.SetOverallValue("");
    EXPECT_EQ(card.Stars(), 5) << "an empty overall keeps the stars";
    EXPECT_EQ(card.Overall(), "");
    editMode.SetOverallValue("7x");
    EXPECT_EQ(card.Stars(), 5);

    // The editor counts its own options from 0, apart from the stored types: the legend is option
    // 3 here but type 4 in the database. With four options, 5 is out of range and changes nothing.
    editMode.SetCardType(3);
    EXPECT_EQ(card.Type(), PlayerCard::legend);
    editMode.SetCardType(5);
    EXPECT_EQ(card.Type(), PlayerCard::legend) << "the editor offers four types";

    // The opacity is set while the overlay is still off, and must be kept until the toggle shows
    // it.
    editMode.AdjustBackgroundOverlay(0.5);
    editMode.ToggleBackgroundOverlay(true);
    EXPECT_EQ(card.OverlayOpacity(), 0.5);
    editMode.TogglePosition(false);
    editMode.ToggleLogoPosition(false);
    editMode.AdjustPlayerImageSize(2);

    // The first call leaves the edit mode and uses up the key; the second finds nothing to leave
    // and returns false.
    EXPECT_TRUE(editMode.Back());
    EXPECT_EQ(editMode.CurrentMode(), PlayerCardEditMode::Mode::View);
    EXPECT_FALSE(editMode.Back()) << "in view mode the key goes on";

    // The position, the logo's corner and the overlay were all changed above, so each check below
    // sees a real return to the default.
    editMode.DefaultValues();
    EXPECT_TRUE(card.PositionShown());
    EXPECT_TRUE(card.LogoAtCorner());
    EXPECT_FALSE(card.OverlayShown());
    EXPECT_EQ(card.OverlayOpacity(), 0);
    EXPECT_EQ(card.PlayerImage()->Scale(), 2) << "the size slider moves back silently";
}

TEST_F(CardTest, EverySwitchAndControlActsOnTheCardHoweverItIsSet)
{
    Show(standardId);
    using enum CardSwitch;
    // Each switch is paired with the card's getter that it has to move, so a switch wired to the
    // wrong part of the card fails.
    const std::pair<CardSwitch, std::function<bool()>> switches[] = {
        {Name, [&] { return card.NameShown(); }},
        {Overall, [&] { return card.OverallShown(); }},
        {IMBoost, [&] { return card.OverallHighlighted(); }},
        {Position, [&] { return card.PositionShown(); }},
        {Condition, [&] { return card.ConditionShown(); }},
        {Flag, [&] { return card.FlagImage()->Shown(); }},
        {Logo, [&] { return card.TeamLogoImage()->Shown(); }},
        {LogoPosition, [&] { return card.LogoAtCorner(); }},
        {Ball, [&] { return card.BallShown(); }},
        {BackgroundOverlay, [&] { return card.OverlayShown(); }},
        {Foreground, [&] { return card.ForegroundImage()->Shown(); }},
    };
    CardSwitches& model = *editMode.Toggles();
    // A switch added to the model without an entry in the table above fails here.
    ASSERT_EQ(model.rowCount(), std::ssize(switches));
    QSet<QString> names;
    for (const auto& [which, shown] : switches) {
        // The value of the enum doubles as the row in the model.
        const QModelIndex row = model.index(static_cast<int>(which));
        names.insert(row.data(CardSwitches::NameRole).toString());
        const bool before = row.data(CardSwitches::OnRole).toBool();
        // Each switch is flipped from the state it is in, so the test does not depend on the
        // defaults.
        editMode.SetToggleAt(row.row(), !before);
        EXPECT_EQ(shown(), !before) << row.data(CardSwitches::NameRole).toString().toStdString();
        EXPECT_EQ(row.data(CardSwitches::OnRole).toBool(), !before);
        EXPECT_EQ(editMode.IsOn(which), !before);
    }
    // A set drops duplicates, so an equal count means that no two switches share a name.
    EXPECT_EQ(names.size(), std::ssize(switches));
    EXPECT_EQ(model.index(static_cast<int>(Position)).data(CardSwitches::NameRole), "positionToggle");

    // Written as properties, as a binding of the screen may, the controls reach the card and say so.
    struct Control {
        const char* property;
        QVariant value;
        std::function<QVariant()> onCard;
    };
    const Control controls[] = {
        {"playerImageSizeSlider", 1.5, [&] { return card.PlayerImage()->Scale(); }},
        {"playerImageRotationSlider", 30.0, [&] { return card.PlayerImage()->Rotation(); }},
        {"logoImageSizeSlider", 0.5, [&] { return card.TeamLogoImage()->Scale(); }},
        {"backgroundSizeSlider", 2.0, [&] { return card.BackGroundImage()->Scale(); }},
        {"backgroundRotationSlider", -20.0, [&] { return card.BackGroundImage()->Rotation(); }},
        {"backgroundOverlaySlider", 0.25, [&] { return card.OverlayOpacity(); }},
        {"playerNameInput", "Mine", [&] { return card.GetPlayerName(); }},
        {"overallInputField", "100", [&] { return card.Overall(); }},
        {"positionDropdown", 1, [&] { return card.PositionText(); }},
        {"conditionDropdown", 4, [&] { return card.Condition(); }},
        {"cardTypeDropdown", 1, [&] { return card.Type(); }},
    };
    // These stand in the order of the controls. They are kept apart from the written values
    // because a dropdown takes an index while the card answers with its meaning: condition 4 reads
    // as "A", and card type 1 as trending.
    const QVariant expected[] = {1.5, 30.0, 0.5, 2.0, -20.0, 0.25, "Mine", "100",
        PlayerCardEditMode::PositionOptions().value(1), "A", static_cast<int>(PlayerCard::trending)};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        int told = 0;
        const auto counting = QObject::connect(&editMode, &PlayerCardEditMode::controlsChanged, [&] { ++told; });
        // setProperty returns true only for a declared property, so a misspelt name fails here
        // instead of quietly creating a dynamic one.
        EXPECT_TRUE(editMode.setProperty(controls[i].property, controls[i].value)) << controls[i].property;
        // The lambda refers to a counter that ends with this pass of the loop, so the connection
        // must not outlive it.
        QObject::disconnect(counting);
        EXPECT_EQ(controls[i].onCard(), expected[i]) << controls[i].property;
        EXPECT_EQ(editMode.property(controls[i].property), controls[i].value) << controls[i].property;
        // One write may signal more than once; what counts is that it is not silent.
        EXPECT_GE(told, 1) << controls[i].property;
    }
    EXPECT_EQ(card.Stars(), 5) << "an overall of 100 is a whole number";
}

TEST_F(CardTest, ListedPicturesDropThePagesOwnLinksAndAFailedListIsReadAgain)
{
    // The page opens with two links of its own, to the index and to the parent folder, followed by
    // two files. The second file's name is percent-encoded in the link.
    const QByteArray page = "<h1><a href=\"/\">Index</a></h1>\n<a href=\"../\">Parent</a>\n"
                            "<a href=\"a.png\">a.png</a>\n<a href=\"b%20c.png\">b c.png</a>\n";
    // One list fails while the other succeeds, which shows that each is loaded and retried on its
    // own.
    server.Script("/backgrounds/", {.status = 503});
    server.Script("/foregrounds/", {.body = page});
    downloader.GetAllImagesURLs();
    downloader.GetAllImagesURLs();
    ASSERT_TRUE(loop.RunUntil([&] { return downloader.IsLoaded(PlayerBackGroundTextureDownloader::foregoround); }));
    loop.RunUntil([&] { return server.Requests().count("/backgrounds/") == 1; });
    EXPECT_FALSE(downloader.IsLoaded(PlayerBackGroundTextureDownloader::background));
    // The first option is not a file, so the comparison starts behind it. The encoded "b%20c.png"
    // is expected as "b c.png".
    EXPECT_EQ(downloader.ForegroundOptions().mid(1), QStringList({"a.png", "b c.png"})) << "asked twice, listed once";

    server.Script("/backgrounds/", {.body = "<a href=\"x\">only</a>\n"});
    // Asked again until the failed answer has been taken in: a list on its way is not asked twice.
    ASSERT_TRUE(loop.RunUntil([&] {
        downloader.GetAllImagesURLs();
        return downloader.IsLoaded(PlayerBackGroundTextureDownloader::background);
    }));
    EXPECT_EQ(downloader.Files(PlayerBackGroundTextureDownloader::background), QStringList {"only"});
    // The one option left is the entry that is not a file.
    EXPECT_EQ(downloader.BackgroundOptions().size(), 1) << "a lone link is kept but not offered";
    EXPECT_EQ(server.Requests().count("/foregrounds/"), 1) << "a list read once is not read again";

    server.Script("/foregrounds/b c.png", {.body = Png({30, 40}, Qt::green)});
    // The index counts through the options including that first entry, so 2 means "b c.png" and 1
    // would be "a.png".
    downloader.LoadForegroundImage(2);
    ASSERT_TRUE(loop.RunUntil([&] { return card.ForegroundImage()->Ready(); }));
    EXPECT_EQ(card.ForegroundImage()->Picture().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(card.ForegroundImage()->Shown());
}

TEST_F(CardTest, ThePackRevealCopiesTheEditedCardAndRestartsEachTime)
{
    PackOpenerController opener(card, editMode);
    // With this factor the card's position of 100, 200 becomes 1, 2 in the reveal.
    opener.cardCreatorCanvasOffset = 0.01;
    Show(standardId);
    editMode.AdjustPlayerImageRotation(-30);
    editMode.SetPlayerName("Mine");
    editMode.TogglePosition(false);
    opener.OpenPlayerPack();
    EXPECT_EQ(opener.PlayerImagePos(), QPointF(1, 2));
    EXPECT_EQ(opener.PlayerImageScale(), 0.55);
    // The card was turned by -30 degrees, which the copy holds as -30 + 360 = 330.
    EXPECT_EQ(opener.PlayerImageRot(), 330);
    EXPECT_EQ(opener.Name(), "Mine");
    EXPECT_FALSE(opener.PositionShown());
    EXPECT_TRUE(opener.ForegroundShown());
    EXPECT_EQ(opener.CardBackground(), card.BackGroundImage()->Picture());
    EXPECT_TRUE(opener.Playing());
    EXPECT_FALSE(opener.CanvasShown()) << "the canvas shows once the timeline plays";
    opener.TimelineStarted();
    EXPECT_TRUE(opener.CanvasShown());

    const int starts = opener.Starts();
    // The reveal is still playing at this point, so the count is what shows the restart.
    opener.OpenPlayerPack();
    EXPECT_EQ(opener.Starts(), starts + 1) << "a second press starts again from the beginning";
    opener.HidePackOpenerScreen();
    EXPECT_FALSE(opener.Playing());
    EXPECT_FALSE(opener.CanvasShown());
}

TEST_F(CardTest, ThePackCameraFollowsTheWindowsShape)
{
    PackOpenerScreenLayoutController layout;
    // Landscape comes first because the portrait value is the starting one: a call without effect
    // would go unnoticed the other way round.
    layout.LayoutManager("Landscape");
    EXPECT_EQ(layout.FieldOfView(), layout.landscapeFOV);
    // An unknown name must keep the last value, here the landscape one, and not fall back to
    // portrait.
    layout.LayoutManager("Tablet");
    EXPECT_EQ(layout.FieldOfView(), layout.landscapeFOV);
    layout.LayoutManager("fallback");
    EXPECT_EQ(layout.FieldOfView(), layout.portraitFOV);
}

} // namespace
} // namespace tarnix
