#pragma once

#include "platform/TaskScope.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <deque>

namespace tarnix {

/// Keeps the latest frames of an item, and turns them into an animated GIF.
class GifRecorder {
public:
    struct Settings {
        QSize size {546, 768};
        std::chrono::milliseconds duration {3000};
        int framesPerSecond = 7;
        /// 0 plays for ever.
        int loop = 0;
        /// Of 100: the share of the 256 colours that a frame keeps, so 25 keeps 64.
        int quality = 25;
    };

    explicit GifRecorder(FrameLoop& loop);

    void SetRecordSettings(const Settings& now) { settings = now; }
    void StartRecording(QQuickItem& item);
    [[nodiscard]] bool IsRecording() const { return recording.IsBusy(); }
    [[nodiscard]] std::size_t FrameCount() const { return frames.size(); }
    /// Stops, and encodes what was kept off the interface thread; empty without frames.
    Task<QByteArray> StopAndEncode();

    /// The whole file for these frames.
    [[nodiscard]] static QByteArray Encode(const std::vector<QImage>& frames, const Settings& settings);

private:
    Task<> Record(QPointer<QQuickItem> item);

    FrameLoop& loop;
    Settings settings;
    std::deque<QImage> frames;
    TaskScope recording;
};

} // namespace tarnix
