/*
 * Generates sample content once per card count and process, and extracts a database from it to
 * wherever the caller asks.
 */
#include "SampleSet.h"

#include "platform/Bundle.h"
#include "tools/sample_content/SampleContent.h"

#include <QTemporaryDir>

namespace tarnix {

QString SampleSet(int cards)
{
    // Static, so the sets outlive each call and are removed at exit.
    static const QTemporaryDir sets;
    QString folder = sets.filePath(QString::number(cards));
    if (!QDir(folder).exists()) {
        GenerateSampleContent(folder, {.cards = cards});
    }
    return folder;
}

void CopySampleDatabase(const QString& target, int cards)
{
    const QFileInfo bundle = QDir(SampleSet(cards) + "/quorvel22/database").entryInfoList({"season-*"}).at(0);
    Bundle(bundle.filePath()).Extract(bundle.fileName() + ".bytes", target);
}

} // namespace tarnix
