/*
 * Keeps settings as text in an INI file and parses numbers when they are read. The setters all end
 * in `SetString`, which writes only a changed text, so repeating a value does not touch the file.
 */
#include "platform/StoredSettings.h"

#include "platform/PlatformLog.h"

#include <cmath>

namespace tarnix {

StoredSettings::StoredSettings(const QString& file)
    : store(file, QSettings::IniFormat)
{
    if (store.status() != QSettings::NoError) {
        qCWarning(platformLog) << "Some settings cannot be read from" << file;
    }
}

std::optional<QString> StoredSettings::GetString(const QString& key) const
{
    return HasKey(key) ? std::optional(store.value(key).toString()) : std::nullopt;
}

std::optional<int> StoredSettings::GetInt(const QString& key) const
{
    bool valid = false;
    // A missing key reads as an empty text, which fails to parse just as "12.5" does, so both
    // count as absent.
    const int value = store.value(key).toString().toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<float> StoredSettings::GetFloat(const QString& key) const
{
    bool valid = false;
    const float value = store.value(key).toString().toFloat(&valid);
    // "inf" and "nan" parse as valid numbers and are turned away here.
    return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<bool> StoredSettings::GetFlag(const QString& key) const
{
    return HasKey(key) ? std::optional(GetString(key) == "true") : std::nullopt;
}

void StoredSettings::SetString(const QString& key, const QString& value)
{
    // An absent key differs even from an empty text, so an empty value is still stored.
    if (GetString(key) != value) {
        store.setValue(key, value);
        Save();
    }
}

void StoredSettings::SetFloat(const QString& key, float value)
{
    // Nine digits bring back exactly the same float: 0.1 is written as "0.100000001".
    SetString(key, QString::number(value, 'g', std::numeric_limits<float>::max_digits10));
}

void StoredSettings::DeleteKey(const QString& key)
{
    store.remove(key);
    Save();
}

void StoredSettings::Save()
{
    store.sync();
    if (store.status() == QSettings::AccessError) {
        qCWarning(platformLog) << "The settings cannot be written to" << store.fileName();
    }
}

} // namespace tarnix
