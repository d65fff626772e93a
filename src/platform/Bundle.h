#pragma once

#include "platform/DataFolder.h"

#include <map>
#include <optional>

class QIODevice;

namespace tarnix {

/// The fault lies in the archive, not in the place that it is unpacked to.
class DamagedBundle : public FileError {
public:
    DamagedBundle();
};

/// A ZIP archive whose entries are assets.
class Bundle {
public:
    explicit Bundle(QString file);

    /// Writes a bundle of named assets; the same assets always give the same bytes.
    static void Write(const QString& file, const std::map<QString, QByteArray>& assets);

    [[nodiscard]] bool Contains(const QString& asset) const;
    /// Nothing when the bundle has no such asset.
    [[nodiscard]] std::optional<QByteArray> Read(const QString& asset) const;
    /// Reads every asset through, so that a damaged one throws `DamagedBundle`.
    void Verify() const;
    /// Unpacks an asset piece by piece; its absence is an error.
    void Extract(const QString& asset, const QString& target) const;

private:
    void Copy(const QString& asset, QIODevice& target) const;

    QString file;
    QStringList assets;
};

} // namespace tarnix
