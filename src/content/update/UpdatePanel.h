#pragma once

#include "content/update/BundleStore.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// What covers the home screen while the content is brought up to date.
class UpdatePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER progressText NOTIFY changed)
    /// 0 to 1 during a download, else below 0.
    Q_PROPERTY(double progress MEMBER progress NOTIFY changed)
    /// OK and Retry are on offer.
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)
    Q_PROPERTY(bool cancellable MEMBER cancellable NOTIFY changed)
    /// No player database has come through yet, so the application runs on an empty one.
    Q_PROPERTY(bool noContent READ NoContent NOTIFY noContentChanged)

public:
    /// Shows the panel at work.
    void Say(const QString& text);
    void Fail(const QString& text);
    void OfferCancel(bool offered);
    void Hide();
    [[nodiscard]] bool NoContent() const { return noContent; }
    void SetNoContent(bool none);
    /// Downloads a bundle with the panel following; a failure stays on it.
    Task<BundleStore::Download::Outcome> Download(BundleStore& store, QString version, QUrl url);

    Q_INVOKABLE void PressOk() { emit okPressed(); }
    Q_INVOKABLE void PressRetry() { emit retryPressed(); }
    Q_INVOKABLE void PressCancel() { emit cancelPressed(); }

    bool shown = false;
    QString progressText;
    double progress = -1;
    bool failed = false;
    bool cancellable = false;

signals:
    void changed();
    void noContentChanged();
    void okPressed();
    void retryPressed();
    void cancelPressed();

private:
    void Show(const QString& text, bool asFailure);

    bool noContent = false;
};

} // namespace tarnix
