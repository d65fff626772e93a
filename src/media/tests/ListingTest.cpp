/*
 * Checks on fixed strings, without a server, how a folder page becomes file names and how a name
 * becomes an address inside its folder.
 */
#include "media/card/internal/WebFolderListing.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(ListingTest, TakesTheLastLinkOfEachLineInPageOrder)
{
    // The line with two links yields only b.png, and the encoded href comes back as the readable
    // "with blank.png".
    const QString page = "<h1>Index of /backgrounds</h1>\n"
                         "<a href=\"/\">Parent Directory</a>\n"
                         "<a href=\"a.png\">a.png</a> <a href=\"b.png\">b.png</a>\n"
                         "<a href=\"with%20blank.png\">with blank.png</a>\n"
                         "no link here\n";
    EXPECT_EQ(ParseListing(page), QStringList({"Parent Directory", "b.png", "with blank.png"}));
    EXPECT_TRUE(ParseListing("<html><body>empty</body></html>").isEmpty());
}

TEST(ListingTest, KeepsEveryNameInsideItsFolder)
{
    const QUrl folder("http://127.0.0.1:8080/quorvel22/images/kits/5/");
    const std::pair<QString, QString> cases[] = {
        {"HOME.png", "/quorvel22/images/kits/5/HOME.png"},
        {"with blank.png", "/quorvel22/images/kits/5/with%20blank.png"},
        {"../../secret", "/quorvel22/images/kits/5/..%2F..%2Fsecret"},
        {"a.png?x=1", "/quorvel22/images/kits/5/a.png%3Fx%3D1"},
    };
    // Slashes and question marks are encoded, so "../../secret" stays one path segment and "?x=1"
    // never becomes a query.
    for (const auto& [name, path] : cases) {
        const QUrl file = FileInFolder(folder, name);
        EXPECT_EQ(file.path(QUrl::FullyEncoded), path) << name.toStdString();
        EXPECT_TRUE(file.query().isEmpty()) << name.toStdString();
    }
    // Encoding cannot help with these two, so they give an empty address.
    EXPECT_TRUE(FileInFolder(folder, "..").isEmpty());
    EXPECT_TRUE(FileInFolder(folder, "").isEmpty());
}

} // namespace
} // namespace tarnix
