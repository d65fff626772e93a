#include "media/card/internal/WebFolderListing.h"

#include <QRegularExpression>

namespace tarnix {

QStringList ParseListing(const QString& page)
{
    // Greedy and line by line: the last link of a line wins.
    static const QRegularExpression link(R"(<a href=".*">(?<name>.*)</a>)");
    QStringList names;
    for (const QRegularExpressionMatch& match : link.globalMatch(page)) {
        names.append(match.captured("name"));
    }
    return names;
}

QUrl FileInFolder(const QUrl& folder, const QString& name)
{
    // A segment of dots alone names the folder or its parent, and no address can hold it as a file's name.
    if (name.isEmpty() || name.count('.') == name.size()) {
        return {};
    }
    const QByteArray segment = QUrl::toPercentEncoding(name);
    QByteArray base = folder.toEncoded();
    if (!base.endsWith('/')) {
        base.append('/');
    }
    return QUrl::fromEncoded(base + segment, QUrl::StrictMode);
}

} // namespace tarnix
