/*
 * Draws short looping clips of a player and a ball and has the external program `ffmpeg` encode
 * them as WebM. `WriteGuideClip` starts the encoder, sends it one raw picture after another from
 * `Frame` through standard input, and then waits for it to finish. Nothing is kept between clips:
 * a picture depends only on the clip's name and the frame number.
 */
#include "tools/sample_content/GuideClips.h"

#include "platform/DataFolder.h"
#include "tools/sample_content/Canvas.h"

#include <QProcess>
#include <QtMath>

namespace tarnix {
namespace {

constexpr QSize frameSize {320, 180};
constexpr int framesPerSecond = 24;
// Two seconds at 24 frames per second.
constexpr int frameCount = 48;

QImage Frame(const QString& name, int index)
{
    // The hash of the name sets shirt colour, start, target and flight, so clips can look
    // different without data of their own.
    const size_t seed = qHash(name);
    // Stops at 47/48, so the last frame does not repeat the first when the clip loops.
    const double t = static_cast<double>(index) / frameCount;
    QImage image(frameSize, QImage::Format_RGB32);
    image.fill(QColor("#123A2E"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    painter.drawLine(160, 0, 160, 180);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(160, 90), 34, 34);
    painter.drawRect(QRectF(270, 50, 50, 80));

    const QColor shirt = QColor::fromHsv(static_cast<int>(seed % 360), 150, 240);
    const QPointF from(60, 110 + static_cast<double>(seed % 30));
    const QPointF to(250, 60 + static_cast<double>(seed % 50));
    // The ball leaves the player, rises in an arc and comes back at the loop's end.
    const double travel = std::sin(t * M_PI);
    // `travel` goes from 0 to 1 and back. The arc is highest, 40 pixels, halfway to the target;
    // one bit of the hash decides whether the ball rises at all.
    const QPointF ball = from + (to - from) * travel - QPointF(0, 40 * std::sin(travel * M_PI) * ((seed >> 3) % 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shirt);
    painter.drawRoundedRect(QRectF(from.x() - 22, from.y() - 40, 18, 26), 6, 6);
    painter.setBrush(QColor("#E8B98F"));
    painter.drawEllipse(QPointF(from.x() - 13, from.y() - 48), 8, 8);
    painter.setBrush(QColor("#F2F5FA"));
    painter.drawRoundedRect(QRectF(from.x() - 21, from.y() - 14, 7, 18), 3, 3);
    painter.drawRoundedRect(QRectF(from.x() - 12, from.y() - 14, 7, 18), 3, 3);
    painter.setPen(QPen(QColor("#0B0F17"), 2));
    painter.drawEllipse(ball, 7, 7);
    painter.setPen(QPen(QColor("#C6F24E"), 3, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from, ball);
    return image;
}

} // namespace

QStringList StreamedClipNames()
{
    return {"shot", "first-touch"};
}

QStringList BundledClipNames()
{
    return {"shot", "lofted-pass", "roulette", "chip"};
}

void WriteGuideClip(const QString& name, const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    QProcess ffmpeg;
    // Raw video has no header, so pixel format, size and rate must come before `-i` and match what
    // `Frame` returns: 320 * 180 * 4 = 230,400 bytes per picture.
    ffmpeg.start("ffmpeg",
        {"-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "bgra", "-s",
            QString("%1x%2").arg(frameSize.width()).arg(frameSize.height()), "-r", QString::number(framesPerSecond),
            "-i", "-", "-an", "-c:v", "libvpx", "-b:v", "400k", "-pix_fmt", "yuv420p", "-f", "webm", file});
    if (!ffmpeg.waitForStarted()) {
        throw FileError("ffmpeg cannot be started: " + ffmpeg.errorString());
    }
    for (int index = 0; index < frameCount; ++index) {
        const QImage frame = Frame(name, index);
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Without an event loop, this wait is what sends the data, and it keeps frames from piling
        // up in memory.
        ffmpeg.waitForBytesWritten(-1);
    }
    // Marks the end of the input; without it `ffmpeg` would go on waiting for frames and the
    // unlimited wait below would not return.
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        throw FileError(QString("ffmpeg could not encode %1: %2").arg(name, QString(ffmpeg.readAllStandardError())));
    }
}

} // namespace tarnix
