/*
 * Declares the content of an announcement and the panel that exposes it to QML. Content arrives
 * through Follow or Announcement, waits out its own delay in a countdown, and then opens the
 * panel.
 */
#pragma once

#include "platform/TaskScope.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

struct AnnouncementContent {
    QString title;
    QUrl imageUrl;
    QString description;
    QUrl webLink;
    QUrl buttonImageUrl;
    int timerSeconds = 0;
};

/// The content server's popup, shown at most once per run.
class AnnouncementScript : public tarnix::SlideOutPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(QString description READ Description NOTIFY contentChanged)
    Q_PROPERTY(QUrl imageUrl READ ImageUrl NOTIFY contentChanged)
    Q_PROPERTY(QUrl buttonImageUrl READ ButtonImageUrl NOTIFY contentChanged)

public:
    AnnouncementScript(FrameLoop& loop, UXManager& navigation);

    void Announcement(const AnnouncementContent& announced);
    /// The control file's section, which may be missing.
    void Follow(const std::optional<AnnouncementContent>& announced);
    Q_INVOKABLE void OpenLinkButton() const;
    Q_INVOKABLE void CloseAnnouncementScreen() { Hide(); }

    [[nodiscard]] QString Title() const { return content.title; }
    [[nodiscard]] QString Description() const { return content.description; }
    [[nodiscard]] QUrl ImageUrl() const { return content.imageUrl; }
    [[nodiscard]] QUrl ButtonImageUrl() const { return content.buttonImageUrl; }

signals:
    // One signal serves all four properties, because the content is replaced as a whole.
    void contentChanged();

private:
    Task<> CountDown();

    AnnouncementContent content;
    // Turns true when the countdown ends, not when an announcement arrives.
    bool wasShown = false;
    // Declared last and so destroyed first, before the content and flag that its coroutine uses.
    TaskScope countdown;
};

} // namespace tarnix
