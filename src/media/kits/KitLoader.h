#pragma once

#include "platform/TaskScope.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class LocalizationController;
class NotificationController;
class WebClient;
struct SimpleTeamQuery;

/// Lists a club's kits in its web folder and loads one at a time as the shirt's picture, laid out front | back.
class KitLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QImage kit READ Kit NOTIFY kitChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    Q_PROPERTY(int kitCount READ KitCount NOTIFY listed)
    Q_PROPERTY(int currentKitNumber READ CurrentKitNumber NOTIFY kitChanged)
    /// The club whose kits are listed, as lists name it; empty for a club the database does not know.
    Q_PROPERTY(QString clubName READ ClubName NOTIFY listed)
    /// The kit on the shirt: its place in the list, and its name.
    Q_PROPERTY(int shownKit READ ShownKit NOTIFY kitChanged)
    Q_PROPERTY(QString kitName READ KitName NOTIFY kitChanged)

public:
    /// `url` is the folder of all clubs' folders, ending with a slash.
    KitLoader(FrameLoop& loop, WebClient& web, NotificationController& notificationController, QUrl url,
        const SimpleTeamQuery& teams, const LocalizationController& localization);

    /// A newer listing voids the answer of an older one.
    void StartKitFocusProcedure(int teamID);
    void GetKitFromWeb(int teamID, bool resetKitBool);
    Q_INVOKABLE void NextKit();
    Q_INVOKABLE void PreviousKit();
    void ChangeKit(QImage loaded);
    void ResetKit();
    /// Stops a kit on its way, so that it cannot light a closed viewer.
    void CancelTextureLoad();

    [[nodiscard]] const QImage& Kit() const { return kit; }
    [[nodiscard]] bool IsLoading() const { return listingRuns || kitTextureLoading; }
    [[nodiscard]] bool IsTextureLoading() const { return kitTextureLoading; }
    [[nodiscard]] int KitCount() const { return static_cast<int>(kitUrlList.size()); }
    [[nodiscard]] int CurrentKitNumber() const { return currentKitNumber; }
    [[nodiscard]] const QStringList& KitUrlList() const { return kitUrlList; }
    [[nodiscard]] int Id() const { return id; }
    [[nodiscard]] const QString& ClubName() const { return clubName; }
    [[nodiscard]] int ShownKit() const { return shownKit; }
    [[nodiscard]] QString KitName() const;
    /// Kits put on the shirt so far.
    [[nodiscard]] int ChangeCount() const { return changes; }

    /// The kit file names of a folder page in the order shown: PNG only, a home kit second.
    [[nodiscard]] static QStringList KitNames(const QStringList& listed);
    /// What a kit file is called on screen: the usual kits by their name in the language chosen, any other by its
    /// file's name without the ending.
    [[nodiscard]] static QString KitTitle(const QString& fileName);

signals:
    void kitChanged();
    void loadingChanged();
    void listed();
    /// A kit is on the shirt: the model may show.
    void kitLoaded();

private:
    Task<> ListKits(int teamID);
    Task<> LoadKit(QUrl address, int number);
    [[nodiscard]] QUrl Folder(int teamID) const;
    void SetListing(bool on);
    void SetTextureLoading(bool on);

    WebClient& web;
    NotificationController& notificationController;
    const QUrl url;
    const SimpleTeamQuery& teams;
    const LocalizationController& localization;
    int id = 0;
    QString clubName;
    int shownKit = -1;
    int currentKitNumber = 0;
    QStringList kitUrlList;
    QImage kit;
    bool listingRuns = false;
    bool kitTextureLoading = false;
    int changes = 0;
    TaskScope listing;
    TaskScope textureLoad;
};

} // namespace tarnix
