/*
 * Records an item into a rolling window of frames and writes them as a looping GIF with giflib.
 * Record runs as a task that captures, drops the oldest frames and waits. StopAndEncode ends that
 * task, moves the frames out and has Encode build the file in the background, working on its own
 * copy of the settings.
 */
#include "platform/device/GifRecorder.h"

#include "platform/Awaitables.h"
#include "platform/device/ScreenCapture.h"

#include <gif_lib.h>

namespace tarnix {
namespace {

// The write callback of giflib, which takes any count other than `length` as a failure. `UserData`
// is the byte array given to EGifOpen.
int Append(GifFileType* file, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

/// The smallest power of two of at least `colours`, from 2 to 256, as giflib's colour maps need.
int MapSize(int colours)
{
    int size = 2;
    while (size < colours && size < 256) {
        size *= 2;
    }
    return size;
}

bool AddFrame(GifFileType* file, const QImage& frame, int colours, int delay)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const auto pixels = static_cast<std::size_t>(width) * height;
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
    for (int y = 0; y < height; ++y) {
        // Read row by row, since QImage pads each row to a multiple of four bytes.
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            red[at] = line[3 * x];
            green[at] = line[3 * x + 1];
            blue[at] = line[3 * x + 2];
        }
    }
    int mapSize = MapSize(colours);
    std::vector<GifColorType> map(mapSize);
    // Lowers `mapSize` to the number of colours it found, so it is rounded up again below: 5
    // colours need a map of 8. That never exceeds `map`, whose size is itself a power of two.
    if (GifQuantizeBuffer(width, height, &mapSize, red.data(), green.data(), blue.data(), indexes.data(), map.data())
        == GIF_ERROR) {
        return false;
    }
    ColorMapObject* colourMap = GifMakeMapObject(MapSize(mapSize), map.data());
    GraphicsControlBlock control {.DisposalMode = DISPOSE_DO_NOT,
        .UserInputFlag = false,
        .DelayTime = delay,
        .TransparentColor = NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    // The control block with the delay applies to the image that follows it, so it must be written
    // first.
    bool ok = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension) != GIF_ERROR
        && EGifPutImageDesc(file, 0, 0, width, height, false, colourMap) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(file, indexes.data() + static_cast<std::size_t>(y) * width, width) != GIF_ERROR;
    }
    // Reached after a failed line as well, so the map is always released.
    GifFreeMapObject(colourMap);
    return ok;
}

} // namespace

GifRecorder::GifRecorder(FrameLoop& loop)
    : loop(loop)
    , recording(loop)
{
}

void GifRecorder::StartRecording(QQuickItem& item)
{
    frames.clear();
    recording.Restart(Record(&item));
}

Task<> GifRecorder::Record(QPointer<QQuickItem> item)
{
    const auto interval = std::chrono::milliseconds(1000 / std::max(1, settings.framesPerSecond));
    // With 7 frames a second the interval is 142 ms, and 3000 ms keep 21 frames.
    const auto kept = static_cast<std::size_t>(settings.duration / interval);
    // The item can be destroyed during either wait; the pointer is then null and the recording
    // ends.
    while (item) {
        QImage frame = co_await Capture(*item, settings.size);
        if (!frame.isNull()) {
            frames.push_back(std::move(frame));
            while (frames.size() > kept) {
                frames.pop_front();
            }
        }
        co_await Wait(interval);
    }
}

Task<QByteArray> GifRecorder::StopAndEncode()
{
    // Stopped before the frames are moved out, so that no capture adds to them meanwhile.
    recording.StopAll();
    std::vector<QImage> taken(std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    frames.clear();
    // Not a coroutine: a lambda made inside a `co_await` would be destroyed twice by this compiler.
    return InBackground([taken = std::move(taken), settings = settings] { return Encode(taken, settings); });
}

QByteArray GifRecorder::Encode(const std::vector<QImage>& frames, const Settings& settings)
{
    if (frames.empty()) {
        return {};
    }
    QByteArray bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, Append, &error);
    if (!file) {
        return {};
    }
    // GIF89a, which the extensions need; it has to be chosen before the screen descriptor writes
    // the header.
    EGifSetGifVersion(file, true);
    const QSize size = frames.front().size();
    // A quality of 25 gives 64 colours, 0 gives 2, and anything above 100 stays at 256.
    const int colours = std::clamp(256 * settings.quality / 100, 2, 256);
    // GIF counts in hundredths of a second: 7 frames a second give 14, or 140 ms.
    const int delay = 100 / std::max(1, settings.framesPerSecond);
    // No global colour map, as each frame brings its own.
    bool ok = EGifPutScreenDesc(file, size.width(), size.height(), 8, 0, nullptr) != GIF_ERROR;
    // The application extension that makes players repeat it.
    const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // The loop count is 16 bits with the low byte first, so 300 is written as 44, 1.
    const GifByteType loop[]
        = {1, static_cast<GifByteType>(settings.loop & 0xFF), static_cast<GifByteType>((settings.loop >> 8) & 0xFF)};
    ok = ok && EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR
        && EGifPutExtensionBlock(file, sizeof netscape, netscape) != GIF_ERROR
        && EGifPutExtensionBlock(file, sizeof loop, loop) != GIF_ERROR && EGifPutExtensionTrailer(file) != GIF_ERROR;
    for (const QImage& frame : frames) {
        // Sizes differ when the settings change during a recording; the first frame decides.
        ok = ok && AddFrame(file, frame.size() == size ? frame : frame.scaled(size), colours, delay);
    }
    // Closing comes first in the condition because it must happen after a failure too: it frees
    // `file`.
    if (EGifCloseFile(file, &error) == GIF_ERROR || !ok) {
        return {};
    }
    return bytes;
}

} // namespace tarnix
