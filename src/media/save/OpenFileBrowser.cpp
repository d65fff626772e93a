/*
 * Remembers which of the card's pictures the file window is choosing for and hands the chosen file
 * to the importer. A single number holds both facts: 0 to 3 is the target, and -1 means closed.
 */
#include "media/save/OpenFileBrowser.h"

#include "media/save/ScreenShotHelperController.h"

namespace tarnix {

OpenFileBrowser::OpenFileBrowser(ScreenShotHelperController& pictures, QString downloads, QString dataFolder)
    : pictures(pictures)
    , iniPath(std::move(downloads))
    , dataFolder(std::move(dataFolder))
{
}

void OpenFileBrowser::Open(int wanted)
{
    // A second opening is ignored, so the target cannot change under a window already in view.
    if (IsOpen()) {
        return;
    }
    target = wanted;
    emit openChanged();
}

void OpenFileBrowser::SetDefaultPath()
{
    iniPath = dataFolder;
    // The start path shares this signal, so it is sent although the window neither opened nor
    // closed.
    emit openChanged();
}

void OpenFileBrowser::OnPathSelected(const QUrl& file)
{
    if (!IsOpen()) {
        return;
    }
    // The target is read before Close, which resets it to -1.
    const auto chosen = static_cast<ScreenShotHelperController::Target>(target);
    Close();
    pictures.PickImage(chosen, file);
}

void OpenFileBrowser::Close()
{
    target = -1;
    emit openChanged();
}

bool OpenFileBrowser::Back()
{
    if (!IsOpen()) {
        return false;
    }
    Close();
    return true;
}

} // namespace tarnix
