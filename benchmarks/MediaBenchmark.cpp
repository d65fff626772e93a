/*
 * Times the work behind a player's card, its pack reveal and the kit screen in a running
 * application, and the GIF encoder on its own. Most of the screen benchmarks open their screen and
 * let it settle before the timed loop, which keeps the cost of opening out of the rounds. Where
 * drawing is meant to count, the round calls grabWindow, which renders the window before it
 * returns.
 */
#include "Application.h"

#include "platform/device/Album.h"
#include "platform/device/GifRecorder.h"
#include "platform/device/ScreenCapture.h"
#include "support/RunTask.h"
#include "tools/sample_content/Season.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

constexpr int settleMs = 1500;

/// Kilobytes of memory in use, by the kernel's count.
double ResidentKilobytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident set in pages, taken as 4 KB each, so 25000 pages
    // give 100000; a line without that field gives 0.
    return fields.size() > 1 ? fields[1].toDouble() * 4 : 0;
}

// Searches depth first from the item itself, so the first match in child order wins; null if no
// item bears the name, which callers must check.
QQuickItem* Named(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = Named(child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// Goal: 100 ms from the tap to the filled texts, the first opening of the screen included.
void OpenACard(benchmark::State& state)
{
    Application application;
    PlayerId id = landmarks::striker;
    for ([[maybe_unused]] auto round : state) {
        // Incremented before use, so each round asks for a new id, starting with the one after the
        // striker.
        application.scene->media.Card().ShowPlayerCard(++id);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenACard)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Goal: one 16 ms frame for a slider step, drawn.
void MoveACardSlider(benchmark::State& state)
{
    Application application;
    application.scene->media.Card().ShowPlayerCard(landmarks::striker);
    application.scene->media.EditMode().EditMode();
    QTest::qWait(settleMs);
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        // Cycles through ten sizes: step 1 gives 0.6, step 9 gives 1.4 and step 10 wraps to 0.5,
        // so each round sets a value unlike the last.
        application.scene->media.EditMode().AdjustPlayerImageSize(0.5 + (++step % 10) / 10.0);
        application.scene->Window().grabWindow();
    }
}
BENCHMARK(MoveACardSlider)->Iterations(60)->Unit(benchmark::kMillisecond);

/// Goal: the PNG on disk within 300 ms.
void SaveACard(benchmark::State& state)
{
    Application application;
    MediaWiring& media = application.scene->media;
    media.Card().ShowPlayerCard(landmarks::striker);
    QTest::qWait(settleMs);
    Album album(application.folder.filePath("album"));
    ScreenShotHelperController saver(
        application.services.loop, media.Card(), application.scene->shell.Toast(), album, album);
    QQuickItem* frame = Named(application.scene->Window().contentItem(), "cardFace");
    if (!frame) {
        state.SkipWithError("the card is not shown");
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        saver.SavePlayerCard(frame);
        // Runs the loop until the save has ended, so the round covers work that goes on after
        // SavePlayerCard returns.
        application.services.loop.RunUntil([&] { return !saver.IsSaving(); });
    }
}
BENCHMARK(SaveACard)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Goal: a capture of the card under 8 ms.
void CaptureTheCard(benchmark::State& state)
{
    Application application;
    application.scene->media.Card().ShowPlayerCard(landmarks::striker);
    QTest::qWait(settleMs);
    QQuickItem* frame = Named(application.scene->Window().contentItem(), "cardFace");
    if (!frame) {
        state.SkipWithError("the card is not shown");
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(RunTask(application.services.loop, Capture(*frame, {546, 768})));
    }
}
BENCHMARK(CaptureTheCard)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Goal: the reveal open within 100 ms.
void OpenThePackReveal(benchmark::State& state)
{
    Application application;
    application.scene->media.Card().ShowPlayerCard(landmarks::striker);
    QTest::qWait(settleMs);
    for ([[maybe_unused]] auto round : state) {
        application.scene->media.Opener().OpenPlayerPack();
        application.scene->Window().grabWindow();
        // Puts the card back so that the next round opens the pack from the same state; this is
        // timed with the round.
        application.scene->media.Card().ShowPlayerCard(landmarks::striker);
    }
}
BENCHMARK(OpenThePackReveal)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Goal: a whole recording, 21 frames of a card, as a GIF within 1.5 s.
void EncodeAGif(benchmark::State& state)
{
    QImage frame(546, 768, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Hue follows the diagonal and brightness runs from 120 to 239 down the rows, so the
            // encoder meets many colours rather than one flat area.
            frame.setPixelColor(x, y, QColor::fromHsv((x + y) % 360, 180, 120 + y % 120));
        }
    }
    const std::vector<QImage> frames(21, frame);
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(GifRecorder::Encode(frames, {}));
    }
}
BENCHMARK(EncodeAGif)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Goal: memory stays flat over 100 kits on the shirt, each drawn.
void ChangeKits(benchmark::State& state)
{
    Application application;
    application.scene->media.KitScreen().ShowFocusedKitScreen(-1);
    QTest::qWait(settleMs);
    std::vector<QImage> kits;
    for (const QColor colour : {Qt::red, Qt::blue}) {
        QImage kit(1024, 512, QImage::Format_RGBA8888);
        kit.fill(colour);
        kits.push_back(kit);
    }
    double before = 0;
    int change = 0;
    for ([[maybe_unused]] auto round : state) {
        // Round 1 puts on the blue kit, round 2 the red, and so on in turn, so no round repeats
        // the kit before it.
        application.scene->media.KitLoader().ChangeKit(kits[++change % 2]);
        application.scene->Window().grabWindow();
        // Takes the baseline after ten changes, so growthKB covers the last 90 of the 100 rounds
        // and not the first allocations.
        if (change == 10) {
            before = ResidentKilobytes();
        }
    }
    state.counters["growthKB"] = ResidentKilobytes() - before;
}
BENCHMARK(ChangeKits)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
