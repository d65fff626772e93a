#pragma once

#include <QObject>
#include <QTranslator>

#include <list>

namespace tarnix {

class StoredSettings;

/// The current translation of a key that a table holds, marked there with `QT_TRANSLATE_NOOP("Term", key)`.
[[nodiscard]] QString Term(const char* key);

/// The interface language: remembered once chosen, the device's own until then.
class Terms : public QObject {
    Q_OBJECT

public:
    enum class Language { English, Japanese };

    explicit Terms(StoredSettings& settings);

    [[nodiscard]] Language CurrentLanguage() const { return language; }
    void SetLanguage(Language chosen);

signals:
    void languageChanged();

private:
    void LoadTranslations();

    StoredSettings& settings;
    Language language;
    std::list<QTranslator> translators;
};

} // namespace tarnix
