/*
 * Holds the state that the panel's QML bindings read and signals its changes. `Say` and `Fail`
 * both end in `Show`, and `Download` turns a bundle's progress and outcome into those same calls.
 */
#include "content/update/UpdatePanel.h"

#include <utility>

namespace tarnix {

void UpdatePanel::Say(const QString& text)
{
    Show(text, false);
}

void UpdatePanel::Fail(const QString& text)
{
    Show(text, true);
}

void UpdatePanel::Show(const QString& text, bool asFailure)
{
    shown = true;
    progressText = text;
    // A new text drops the progress of a running download, which is why `Download` calls
    // `follow(0)` after its first `Say`.
    progress = -1;
    failed = asFailure;
    emit changed();
}

void UpdatePanel::OfferCancel(bool offered)
{
    cancellable = offered;
    emit changed();
}

void UpdatePanel::Hide()
{
    shown = failed = false;
    // This also emits `changed` for the two flags cleared above.
    OfferCancel(false);
}

void UpdatePanel::SetNoContent(bool none)
{
    // `exchange` stores the new value and returns the old one, so setting the same value twice
    // emits nothing.
    if (std::exchange(noContent, none) != none) {
        emit noContentChanged();
    }
}

Task<BundleStore::Download::Outcome> UpdatePanel::Download(BundleStore& store, QString version, QUrl url)
{
    using enum BundleStore::Download::Outcome;
    const std::function<void(double)> follow = [this](double fraction) {
        if (fraction < 1) {
            progress = fraction;
            emit changed();
        } else {
            // From 1 on, text replaces the bar, as `Say` sets the progress back to -1.
            Say(tr("Final Stage"));
            Say(tr("Writing Bytes"));
        }
    };
    Say(tr("Downloading Live Update..."));
    follow(0);
    const BundleStore::Download download = co_await store.Fetch(version, url, follow);
    switch (download.outcome) {
    case Stored:
        Say(tr("File Ready"));
        break;
    case ConnectionFailure:
        Fail(tr("Network Error"));
        break;
    case HttpError:
    case WriteFailure:
        Fail(tr("Database %1").arg(download.error));
        break;
    case Damaged:
        Fail(tr("Loading Database Failed") + '\n' + download.error);
        break;
    }
    co_return download.outcome;
}

} // namespace tarnix
