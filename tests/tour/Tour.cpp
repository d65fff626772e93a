#include "tour/Tour.h"

#include "tools/sample_content/SampleContent.h"

namespace tarnix {

Tour::Tour()
    : server([this](const QString& path) {
        const std::optional<QByteArray> body = SampleAnswer(SAMPLE_DIR, server.Address(), path);
        return LoopbackServer::Answer {.body = body.value_or(""), .status = body ? 200 : 404};
    })
{
    options.endpoints = {{"content", server.Address()}, {"backup", server.Address()}};
    options.dataDir = dataDir.path();
    // TOUR_SIZE=360x640 takes the whole tour on another screen.
    if (const QStringList size = qEnvironmentVariable("TOUR_SIZE").split('x'); size.size() == 2) {
        options.size = {size[0].toInt(), size[1].toInt()};
    }
    ExpectError("XDG_RUNTIME_DIR");
    ExpectError("This plugin does not support");
}

void Tour::Launch()
{
    scene.reset();
    scene = std::make_unique<Scene>(options);
    Drive(scene->Window());
}

void Tour::Save(const QString& name)
{
    const QSize size = window->size();
    SavePicture(name);
    Resize(size.transposed());
    SavePicture(name + "-landscape");
    Resize(size);
    Settle();
}

void Tour::SavePicture(const QString& name)
{
    const QDir folder(qEnvironmentVariable("TOUR_PICTURES", PICTURE_DIR));
    EXPECT_TRUE(folder.mkpath(".") && Settle().save(folder.filePath(name + ".png")));
}

void Tour::Idle()
{
    WindowDriver::Idle();
    scene->services.loop.Skip(skipPerMoment);
}

void Tour::TearDown()
{
    if (HasFailure() && window) {
        SavePicture(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    scene.reset();
    for (const LogCapture::Entry& entry : log.Entries()) {
        const bool own = entry.category.startsWith("tarnix");
        const bool serious = entry.type == QtCriticalMsg || (entry.type == QtWarningMsg && !own);
        if (serious && std::ranges::none_of(expectedErrors, [&](const QString& e) { return entry.text.contains(e); })) {
            ADD_FAILURE() << entry.text.toStdString();
        }
    }
}

} // namespace tarnix
