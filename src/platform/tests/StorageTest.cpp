/*
 * Checks what the program keeps in files, namely settings, the data folder and bundles, and then
 * two text rules that need no disk: rich text and endpoint addresses. The storage tests share a
 * fixture with a temporary folder and a path in it where nothing exists yet. They write good or
 * damaged bytes there and read them back through new objects, so that only what reached the disk
 * counts.
 */
#include "platform/Bundle.h"
#include "platform/Endpoints.h"
#include "platform/RichText.h"
#include "platform/StoredSettings.h"
#include "support/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

class StorageTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // Built from `folder`, which therefore has to be declared first.
    const QString file = folder.filePath("file");
};

TEST_F(StorageTest, SettingsAreOnDiskAtOnceEvenAfterDamage)
{
    // The length is explicit because the data has a null byte in it, where a plain string would
    // end. The 46 bytes are 45 characters and the closing null.
    WriteFile(file, QByteArray("[General]\nkept=4\nscale=nan\n\0\xff[[broken\nno sign", 46));
    StoredSettings settings(file);
    EXPECT_EQ(settings.GetInt("kept"), 4);
    EXPECT_EQ(settings.GetFloat("scale"), std::nullopt);
    settings.SetFloat("scale", 1.1F);
    settings.SetString("Table Option Speed", "True");
    settings.SetString("version", "a,b");
    settings.DeleteKey("kept");

    // `settings` is still alive here, so the copy holds only what the setters wrote themselves,
    // not what a destructor might add.
    ASSERT_TRUE(QFile::copy(file, file + "2"));
    const StoredSettings reread(file + "2");
    EXPECT_EQ(reread.GetFloat("scale"), 1.1F);
    EXPECT_EQ(reread.GetFlag("Table Option Speed"), false);
    EXPECT_EQ(reread.GetString("version"), "a,b");
    EXPECT_EQ(reread.GetInt("version"), std::nullopt);
    EXPECT_FALSE(reread.HasKey("kept"));
}

TEST_F(StorageTest, TheDataFolderRefusesPathsAndClearsUnfinishedFiles)
{
    const DataFolder data(folder.path());
    for (const char* name : {"", ".", "..", "../x", "a\\b", "a\nb"}) {
        EXPECT_THROW(std::ignore = data.File(name), FileError) << name;
    }
    // Both names are taken before either file exists, and still have to differ.
    const QString finished = data.UnfinishedFile();
    const QString abandoned = data.UnfinishedFile();
    WriteFile(data.File("pack"), "old");
    WriteFile(finished, "new");
    WriteFile(abandoned, "half");
    MoveIntoPlace(finished, data.File("pack"));

    // Opening the folder a second time is what removes the abandoned file; the one moved into
    // place has replaced the old pack and stays.
    EXPECT_EQ(DataFolder(folder.path()).FileNames(), QStringList {"pack"});
    EXPECT_EQ(ReadFile(data.File("pack")), "new");
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_THROW(DataFolder(data.File("pack")), FileError);
}

TEST_F(StorageTest, BundlesGiveAssetsByExactNameAndNoticeDamage)
{
    QByteArray content;
    // Large enough that the middle of the archive, where a bit is flipped below, belongs to this
    // asset and not to the tiny one.
    for (int i = 0; i < 100'000; ++i) {
        content += QByteArray::number(i * 7919);
    }
    Bundle::Write(file, {{"a.bytes", content}, {"b.xml", "<b/>"}});
    Bundle(file).Extract("a.bytes", file + ".out");
    EXPECT_TRUE(ReadFile(file + ".out") == content);
    EXPECT_EQ(Bundle(file).Read("b.xml"), "<b/>");
    EXPECT_EQ(Bundle(file).Read("B.xml"), std::nullopt);

    QByteArray archive = ReadFile(file);
    archive[archive.size() / 2] ^= 1;
    WriteFile(file, archive);
    EXPECT_THROW(std::ignore = Bundle(file).Read("a.bytes"), FileError);
    // With its second half gone, the archive is refused on opening, before any asset is asked for.
    WriteFile(file, archive.first(archive.size() / 2));
    EXPECT_THROW(Bundle {file}, FileError);
}

TEST(RichTextTest, ReadsItsOwnTagsAndNeverThoseOfOutsideText)
{
    // The tag gives its color as RRGGBBAA and the result as AARRGGBB, so FF000080 becomes
    // 80ff0000. A `{1}` inside an inserted text is not filled in again, and a tag outside the
    // known ones is escaped.
    EXPECT_EQ(RichText("<b><color=#FF000080>{0}</color></b>\n<img src=x>{1}", {"<b>{1}", "&"}),
        "<b><span style=\"color:#80ff0000\">&lt;b&gt;{1}</span></b><br>&lt;img src=x&gt;&amp;");
    EXPECT_EQ(RichText("<size=32><color='RED'>"), "<span style=\"font-size:32px\"><span style=\"color:#ffff0000\">");
}

TEST(EndpointsTest, TakeOnlyKnownNamesAndWebAddresses)
{
    Endpoints endpoints;
    endpoints.Set("backup", "http://127.0.0.1:80/base/");
    // One slash is dropped where base and path meet: `base/` and `//a` give `base//a`.
    EXPECT_EQ(endpoints.At(Endpoints::Host::Backup, "//a").toString(), "http://127.0.0.1:80/base//a");
    EXPECT_THROW(endpoints.Set("nothing", "http://a"), std::invalid_argument);
    EXPECT_THROW(endpoints.Set("content", "file:///etc"), std::invalid_argument);
}

} // namespace
} // namespace tarnix
