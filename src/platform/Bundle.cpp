/*
 * Packs named assets into ZIP archives and reads them back. The constructor opens the archive once
 * to list its entry names, and lookups consult that list alone. Read, Verify and Extract all go
 * through Copy, which opens the archive anew and moves one entry, piece by piece, into a device.
 */
#include "platform/Bundle.h"

#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace tarnix {
namespace {

constexpr qint64 pieceBytes = 1 << 18;

} // namespace

DamagedBundle::DamagedBundle()
    : FileError("the bundle is damaged or incomplete")
{
}

Bundle::Bundle(QString path)
    : file(std::move(path))
{
    QuaZip zip(file);
    if (!zip.open(QuaZip::mdUnzip)) {
        throw DamagedBundle();
    }
    assets = zip.getFileNameList();
}

void Bundle::Write(const QString& file, const std::map<QString, QByteArray>& assets)
{
    QBuffer archive;
    QuaZip zip(&archive);
    zip.setUtf8Enabled(true);
    bool written = zip.open(QuaZip::mdCreate);
    for (const auto& [name, content] : assets) {
        QuaZipNewInfo info(name);
        // A fixed date keeps the time of packing out of the archive; the map already fixes the
        // order of entries.
        info.dateTime = QDate(2000, 1, 1).startOfDay();
        QuaZipFile entry(&zip);
        // After one failure the short circuit skips the remaining entries, and the flag stays
        // false until the check below.
        written = written && entry.open(QIODevice::WriteOnly, info) && entry.write(content) == content.size();
    }
    zip.close();
    if (!written) {
        throw FileError(QString("%1 cannot be packed").arg(file));
    }
    WriteFile(file, archive.data());
}

bool Bundle::Contains(const QString& asset) const
{
    return assets.contains(asset);
}

std::optional<QByteArray> Bundle::Read(const QString& asset) const
{
    if (!Contains(asset)) {
        return std::nullopt;
    }
    QBuffer content;
    Copy(asset, content);
    return content.data();
}

void Bundle::Verify() const
{
    for (const QString& asset : assets) {
        QBuffer content;
        Copy(asset, content);
    }
}

void Bundle::Extract(const QString& asset, const QString& target) const
{
    QFile content(target);
    Copy(asset, content);
}

void Bundle::Copy(const QString& asset, QIODevice& target) const
{
    QuaZipFile entry(file, asset, QuaZip::csSensitive);
    if (!entry.open(QIODevice::ReadOnly)) {
        throw DamagedBundle();
    }
    // Unbuffered, so that a full disk shows in the write below and not in a later flush that
    // nobody checks.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileError(target.errorString());
    }
    // An entry of 600000 bytes comes as at most 262144, 262144 and 75712 bytes; an empty one skips
    // the loop but still has its checksum compared.
    for (qint64 left = entry.usize(); left > 0;) {
        const QByteArray piece = entry.read(std::min(left, pieceBytes));
        if (piece.isEmpty()) {
            throw DamagedBundle();
        }
        if (target.write(piece) != piece.size()) {
            throw FileError(target.errorString());
        }
        left -= piece.size();
    }
    entry.close(); // Compares the checksum.
    if (entry.getZipError() != UNZ_OK) {
        throw DamagedBundle();
    }
}

} // namespace tarnix
