#pragma once

#include <QSettings>

#include <optional>

namespace tarnix {

/// Small values that outlive the run. Every change is on disk when its call returns; a value of another type than the
/// one asked for counts as absent.
class StoredSettings {
public:
    explicit StoredSettings(const QString& file);

    [[nodiscard]] bool HasKey(const QString& key) const { return store.contains(key); }
    [[nodiscard]] std::optional<QString> GetString(const QString& key) const;
    [[nodiscard]] std::optional<int> GetInt(const QString& key) const;
    [[nodiscard]] std::optional<float> GetFloat(const QString& key) const;
    /// Flags are the texts "true" and "false"; any text but "true" is off.
    [[nodiscard]] std::optional<bool> GetFlag(const QString& key) const;

    void SetString(const QString& key, const QString& value);
    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
    void SetFloat(const QString& key, float value);
    void SetFlag(const QString& key, bool value) { SetString(key, value ? "true" : "false"); }
    void DeleteKey(const QString& key);

private:
    void Save();

    QSettings store;
};

} // namespace tarnix
