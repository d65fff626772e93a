/*
 * Saves cards and GIFs into a temporary folder and brings picked pictures onto the card. The saver
 * grabs a frame item in a shown window, writes through an album, and reports by its saving flag,
 * its last saved path and the toast. The work finishes on the frame loop, so tests start an
 * action, run the loop until the flag drops, and only then look at the files. Toast and last path
 * outlast an action, so tests clear the one and compare the other.
 */
#include "data/Schema.h"
#include "media/card/PlayerCard.h"
#include "media/save/MediaFolders.h"
#include "media/save/OpenFileBrowser.h"
#include "media/save/ScreenShotHelperController.h"
#include "platform/FrameLoop.h"
#include "platform/PictureLoader.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/device/Album.h"
#include "platform/device/GifRecorder.h"
#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"
#include "support/LogCapture.h"
#include "support/PlayerCardFixture.h"
#include "support/RunTask.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

class SaveTest : public testing::Test, protected PlayerCardFixture {
protected:
    SaveTest()
    {
        window.resize(546, 768);
        // The frame must belong to a window to be drawn and grabbed. It is declared after the
        // window and so is destroyed before it.
        frame.setParentItem(window.contentItem());
        frame.setSize({546, 768});
        window.show();
    }

    // True needs both an idle saver and a path that differs from the one before, so a save that
    // fails or reuses the old path counts as false. The old path has to be read before the save
    // starts.
    bool SaveCard()
    {
        const QString before = saver.LastSaved();
        saver.SavePlayerCard(&frame);
        return loop.RunUntil([&] { return !saver.IsSaving(); }) && saver.LastSaved() != before;
    }

    // The file is closed when this returns, so its bytes can be read at once by whatever opens it
    // next.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    LogCapture log;
    Album album {folder.filePath("Tarnix 21 Images")};
    Album recordings {folder.filePath("Tarnix 21 Images")};
    ScreenShotHelperController saver {loop, card, toast, album, recordings};
    QQuickWindow window;
    QQuickItem frame;
};

TEST_F(SaveTest, EachFolderIsItsSettingOrElseItsDefault)
{
    const QUrl host("http://content.test/kits/");
    const MediaFolders defaults = MediaFolders::Read(settings, PlatformKind::Android, host);
    EXPECT_TRUE(defaults.album.endsWith("/Tarnix 21 Images"));
    EXPECT_EQ(defaults.recordings, defaults.album);
    EXPECT_EQ(defaults.downloads, "/storage/emulated/0/Download/");
    EXPECT_EQ(defaults.kits, host);

    // Only two of the settings are given, which shows that each folder falls back on its own: the
    // album keeps its default while recordings moves away from it.
    settings.SetString("recorderFolder", folder.filePath("gifs"));
    settings.SetString("kitsFolder", "http://mirror.test/kits/");
    const MediaFolders chosen = MediaFolders::Read(settings, PlatformKind::Desktop, host);
    EXPECT_EQ(chosen.album, defaults.album);
    EXPECT_EQ(chosen.recordings, folder.filePath("gifs"));
    // The download default depends on the platform; the album default above does not.
    EXPECT_NE(chosen.downloads, defaults.downloads);
    EXPECT_EQ(chosen.kits, QUrl("http://mirror.test/kits/"));
}

TEST_F(SaveTest, EqualNamesKeepEveryFileAndNoNameLeavesTheAlbum)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QStringList saved;
    // Equal names are counted up from (2). Each slash or backslash becomes one underscore and dots
    // stay, so "../up/and\out" turns into ".._up_and_out" and remains a plain file name.
    for (const char* name : {"Card", "Card", "Card", "../up/and\\out", ""}) {
        saved.append(QFileInfo(RunTask(loop, album.SavePicture(picture, name)).path).fileName());
    }
    EXPECT_EQ(saved, QStringList({"Card.png", "Card (2).png", "Card (3).png", ".._up_and_out.png", ".png"}));
    // The files that begin with a dot are hidden on Unix, so without the Hidden filter the count
    // would fall short of 5.
    EXPECT_EQ(QDir(album.Folder()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    EXPECT_EQ(QImage(QDir(album.Folder()).filePath("Card (2).png")).pixelColor(0, 0), QColor(Qt::red));
    // The control character and the colon are replaced one for one, hence two underscores.
    EXPECT_EQ(Album::FileNameOf(QString("a\x01:b")), "a__b");
}

TEST_F(SaveTest, SavedFollowsOnlyAWrittenFile)
{
    card.SetName("A/B");
    ASSERT_TRUE(SaveCard());
    EXPECT_EQ(toast.Text(), "Saved");
    const QFileInfo written(saver.LastSaved());
    EXPECT_EQ(written.dir().path(), album.Folder());
    EXPECT_TRUE(written.fileName().startsWith("A_B ")) << written.fileName().toStdString();
    // The picture has the fixed card size, whatever the size of the frame on screen.
    EXPECT_EQ(QImage(written.filePath()).size(), ScreenShotHelperController::cardPixels);

    card.SetName("");
    ASSERT_TRUE(SaveCard());
    // An empty name leaves the blank in front of the 14 digits. The counter is optional, as the
    // album adds it only when the name is taken.
    EXPECT_TRUE(QFileInfo(saver.LastSaved()).fileName().contains(QRegularExpression(R"(^ \d{14}( \(\d\))?\.png$)")));

    // An album that cannot be written.
    Album blocked(folder.filePath("file/inside"));
    WriteFile("file", "not a folder");
    ScreenShotHelperController stuck(loop, card, toast, blocked, blocked);
    toast.ShowNotification({});
    stuck.SavePlayerCard(&frame);
    ASSERT_TRUE(loop.RunUntil([&] { return !stuck.IsSaving(); }));
    EXPECT_NE(toast.Text(), "Saved");
    EXPECT_FALSE(toast.Text().isEmpty());
    EXPECT_TRUE(stuck.LastSaved().isEmpty());
}

TEST_F(SaveTest, EverySaveOfARunGivesTheButtonBackAndKeepsTheEarlierPictures)
{
    // What the button's binding sees: the value at each change.
    std::vector<bool> seen;
    QObject::connect(&saver, &ScreenShotHelperController::savingChanged, [&] { seen.push_back(saver.IsSaving()); });
    const auto save = [&] {
        seen.clear();
        EXPECT_TRUE(SaveCard());
        // One rise and one fall are expected, so a missing reset fails here and so does a signal
        // sent twice.
        EXPECT_EQ(seen, std::vector<bool>({true, false})) << "the button is given back";
        QFile file(saver.LastSaved());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are kept as they are right after the save, to be compared once all later saves
        // are done.
        return std::pair {saver.LastSaved(), file.readAll()};
    };
    ASSERT_TRUE(loop.RunUntil([&] { return window.isExposed(); }));
    card.SetName("Card");
    const auto first = save();
    // The name is the same again while the overall text differs, so a file written over would show
    // in the bytes.
    card.SetName("Card");
    card.SetOverallText("100");
    const auto second = save();
    saver.StartRecordingGif(&frame);
    ASSERT_TRUE(loop.RunUntil([&] { return saver.RecordedFrames() >= 1; }));
    // Drops what was seen up to now, so that only the changes made by SaveGif are compared.
    seen.clear();
    saver.SaveGif();
    ASSERT_TRUE(loop.RunUntil([&] { return !saver.IsSaving(); }));
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
    const auto third = save();

    EXPECT_EQ(QSet<QString>({first.first, second.first, third.first}).size(), 3);
    for (const auto& [path, bytes] : {first, second, third}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.readAll(), bytes) << "no later save wrote over " << path.toStdString();
    }
}

TEST_F(SaveTest, APickedFileThatIsNoPictureLeavesTheCardAndSaysSo)
{
    QImage good(40, 20, QImage::Format_RGB32);
    good.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    good.save(&buffer, "PNG");
    WriteFile("good.png", png);
    WriteFile("empty.png", {});
    WriteFile("text.png", "hello");
    // Half a PNG still has a valid signature and header, so a check that reads only the start of
    // the file would accept it.
    WriteFile("cut.png", png.left(png.size() / 2));
    // Ends on a message or on a ready picture, whichever comes first. A picture stays ready once
    // loaded, which would end every later wait at once, so the good file has to be picked last.
    const auto pick = [&](const QString& name) {
        toast.ShowNotification({});
        saver.PickImage(ScreenShotHelperController::Background, QUrl::fromLocalFile(folder.filePath(name)));
        loop.RunUntil([&] { return !toast.Text().isEmpty() || card.BackGroundImage()->Ready(); });
        return toast.Text();
    };
    for (const char* bad : {"empty.png", "text.png", "cut.png", "missing.png"}) {
        EXPECT_FALSE(pick(bad).isEmpty()) << bad;
        EXPECT_FALSE(card.BackGroundImage()->Ready()) << bad;
    }
    saver.PickImage(ScreenShotHelperController::Background, QUrl());
    EXPECT_EQ(pick("good.png"), "");
    EXPECT_EQ(card.BackGroundImage()->Picture().pixelColor(0, 0), QColor(Qt::blue));
    // The picture is fitted to the card's width of 546 and keeps its shape: 546 * 20 / 40 = 273.
    EXPECT_EQ(card.BackGroundImage()->Size(), QSizeF(546, 273));
}

TEST_F(SaveTest, TheFilePickerOpensOneWindowAndHandsThePictureOver)
{
    OpenFileBrowser browser(saver, folder.filePath("Download"), album.Folder());
    EXPECT_EQ(browser.IniPath(), QUrl::fromLocalFile(folder.filePath("Download")));
    browser.OpenFileBrowserLogo();
    // The first window is still open, so this second request must not change the target; the
    // picture ends up as the logo below.
    browser.OpenFileBrowserFunc();
    EXPECT_TRUE(browser.IsOpen());
    browser.SetDefaultPath();
    EXPECT_EQ(browser.IniPath(), QUrl::fromLocalFile(album.Folder()));

    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(folder.filePath("logo.png")));
    browser.OnPathSelected(QUrl::fromLocalFile(folder.filePath("logo.png")));
    EXPECT_FALSE(browser.IsOpen());
    ASSERT_TRUE(loop.RunUntil([&] { return card.TeamLogoImage()->Ready(); }));
    EXPECT_EQ(card.TeamLogoImage()->Picture().pixelColor(0, 0), QColor(Qt::green)) << "the logo, as opened first";
}

TEST_F(SaveTest, AGifKeepsItsFramesLoopsForeverAndUsesAQuarterOfTheColours)
{
    std::vector<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        QImage frame(60, 40, QImage::Format_RGB32);
        for (int x = 0; x < 60; ++x) {
            for (int y = 0; y < 40; ++y) {
                // 60 hues times 40 brightness steps from 55 to 250 give far more colours than the
                // palette holds, which forces a reduction. The shift by i keeps the frames
                // different.
                frame.setPixelColor(x, y, QColor::fromHsv((x * 6 + i * 40) % 360, 200, 55 + y * 5));
            }
        }
        frames.push_back(frame);
    }
    const QByteArray gif = GifRecorder::Encode(frames, {.size = {60, 40}});
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1) << "Qt's word for endless";
    QSet<QRgb> colours;
    const QImage first = reader.read();
    // GIF stores delays in hundredths of a second: 100 / 7 is cut to 14, which reads back as 140
    // ms.
    EXPECT_EQ(reader.nextImageDelay(), 140) << "7 frames a second";
    for (int x = 0; x < first.width(); ++x) {
        for (int y = 0; y < first.height(); ++y) {
            colours.insert(first.pixel(x, y));
        }
    }
    // A quarter of GIF's 256 colours is 64. The lower bound below catches a palette that has
    // collapsed to a few colours.
    EXPECT_LE(colours.size(), 64);
    EXPECT_GT(colours.size(), 8);
    EXPECT_TRUE(GifRecorder::Encode({}, {}).isEmpty());
}

TEST_F(SaveTest, RecordsTheLatestFramesIntoTheGifFolder)
{
    saver.gifName = "Card";
    ASSERT_TRUE(loop.RunUntil([&] { return window.isExposed(); }));
    saver.StartRecordingGif(&frame);
    ASSERT_TRUE(loop.RunUntil([&] { return saver.RecordedFrames() >= 2; }));
    saver.SaveGif();
    ASSERT_TRUE(loop.RunUntil([&] { return !saver.IsSaving(); }));
    // The recordings album points at the same folder as album, so the Gifs folder can be looked up
    // through either.
    EXPECT_EQ(saver.LastSaved(), QDir(album.Folder()).filePath("Gifs/Card.gif"));
    EXPECT_EQ(toast.Text(), "Saved");
    // The GIF name is left as it was, so the second file has to be told apart by the counter.
    saver.StartRecordingGif(&frame);
    ASSERT_TRUE(loop.RunUntil([&] { return saver.RecordedFrames() >= 1; }));
    saver.SaveGif();
    ASSERT_TRUE(loop.RunUntil([&] { return !saver.IsSaving(); }));
    EXPECT_EQ(QFileInfo(saver.LastSaved()).fileName(), "Card (2).gif") << "every GIF keeps its own file";
}

} // namespace
} // namespace tarnix
