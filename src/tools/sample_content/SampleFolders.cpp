/*
 * Makes web server folder listings for the two card creator folders and for the clubs' kit
 * folders. A path is matched whole, closing slash included, and the club number then picks one of
 * seven kinds of listing, among them an empty page and no folder at all. Nothing is read from
 * disk.
 */
#include "tools/sample_content/SampleFolders.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace tarnix {
namespace {

constexpr auto cardCreator = "/quorvel22/images/cardcreator/";
constexpr auto kits = "/quorvel22/images/kits/";
/// The first club of the season.
constexpr int firstClub = 101;

QByteArray IndexPage(const QString& path, const QStringList& files)
{
    QString page
        = QString("<html><head><title>Index of %1</title></head><body>\n<h1><a href=\"/\">Index of %1</a></h1>\n"
                  "<a href=\"../\">Parent Directory</a>\n")
              .arg(path.toHtmlEscaped());
    for (const QString& file : files) {
        // The link is percent-encoded, "Night%20Stadium.png", and the text is not. Both go in with
        // one `arg` call, so a percent sign in the link is not taken for a marker.
        page += QString("<a href=\"%1\">%2</a>\n").arg(QString(QUrl::toPercentEncoding(file)), file.toHtmlEscaped());
    }
    return (page + "</body></html>\n").toUtf8();
}

/// Each kind of folder comes once in every seven clubs.
std::optional<QStringList> KitFiles(int club)
{
    // Club 101 gives 0, club 106 the empty folder, and club 107 none; 108 starts over. Negative
    // remainders fall to the default.
    switch ((club - firstClub) % 7) {
    case 0:
        return QStringList {"AWAY.png", "GK.png", "HOME.png", "index.html"};
    case 1:
        return QStringList {"HOME.png", "AWAY.png", "THIRD.png"};
    case 2:
        return QStringList {"HOME.png"};
    case 3:
        return QStringList {"home.png", "Away.PNG", "THIRD.png"};
    case 4:
        return QStringList {"kits.txt", "index.html"};
    case 5:
        return QStringList {};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> SampleFolderPage(const QString& path)
{
    if (path == QString(cardCreator) + "backgrounds/") {
        return IndexPage(path, {"Night Stadium.png", "Sunset.png", "Pitch Lines.png"});
    }
    if (path == QString(cardCreator) + "foregrounds/") {
        return IndexPage(path, {"Gold Frame.png", "Silver Frame.png"});
    }
    static const QRegularExpression kitFolder(QRegularExpression::anchoredPattern(QString(kits) + R"((\d+)/)"));
    // A number too large for an int reads as 0, which KitFiles answers with no folder.
    if (const QRegularExpressionMatch club = kitFolder.match(path); club.hasMatch()) {
        const std::optional<QStringList> files = KitFiles(club.captured(1).toInt());
        if (!files) {
            return std::nullopt;
        }
        // A page without a single link.
        return files->isEmpty() ? QByteArray("<html><body><p>Nothing here yet.</p></body></html>\n")
                                : IndexPage(path, *files);
    }
    return std::nullopt;
}

} // namespace tarnix
