#pragma once

#include "platform/TaskScope.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class CardPicture;
class PictureLoader;
class PlayerCard;
class WebClient;

/// The ready-made backgrounds and foregrounds that the content server lists in two folders.
class PlayerBackGroundTextureDownloader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The options of the two choices: a heading first, then the files.
    Q_PROPERTY(QStringList backgroundOptions READ BackgroundOptions NOTIFY listed)
    Q_PROPERTY(QStringList foregroundOptions READ ForegroundOptions NOTIFY listed)
    Q_PROPERTY(int backgroundChoice READ BackgroundChoice NOTIFY chosen)
    Q_PROPERTY(int foregroundChoice READ ForegroundChoice NOTIFY chosen)

public:
    enum Kind { background, foregoround };

    struct Folders {
        QUrl backgrounds;
        QUrl foregrounds;
    };

    PlayerBackGroundTextureDownloader(
        WebClient& web, PictureLoader& pictures, PlayerCard& playerCard, const Folders& folders);

    /// Reads each list that has not been read yet; one that failed is read again.
    void GetAllImagesURLs();
    /// By the option's index; the heading loads nothing.
    Q_INVOKABLE void LoadBackgroundImage(int option);
    Q_INVOKABLE void LoadForegroundImage(int option);
    /// Moves the background choice back to its heading without loading anything.
    void ResetBackgroundChoice();

    [[nodiscard]] QStringList BackgroundOptions() const { return Options(background); }
    [[nodiscard]] QStringList ForegroundOptions() const { return Options(foregoround); }
    [[nodiscard]] int BackgroundChoice() const { return lists[background].choice; }
    [[nodiscard]] int ForegroundChoice() const { return lists[foregoround].choice; }
    [[nodiscard]] bool IsLoaded(Kind kind) const { return lists[kind].loaded; }
    [[nodiscard]] const QStringList& Files(Kind kind) const { return lists[kind].files; }

signals:
    void listed();
    void chosen();

private:
    struct List {
        QUrl folder;
        bool loaded = false;
        QStringList files;
        QStringList options;
        int choice = 0;
    };

    [[nodiscard]] QStringList Options(Kind kind) const;
    Task<> ListFolder(Kind kind);
    Task<> FetchImage3(CardPicture& element, QUrl address);
    void Choose(Kind kind, int option);

    WebClient& web;
    PictureLoader& pictures;
    PlayerCard& playerCard;
    std::array<List, 2> lists;
    std::array<std::unique_ptr<TaskScope>, 2> listing;
    std::array<std::unique_ptr<TaskScope>, 2> fetching;
};

} // namespace tarnix
