/*
 * Remembers the interface language and installs the Qt translators for it. Only Japanese has
 * translators, one per bundled file; English shows the source texts.
 */
#include "platform/Terms.h"

#include "platform/PlatformLog.h"
#include "platform/StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace tarnix {
namespace {

constexpr auto languageKey = "language";
constexpr auto japaneseName = "Japanese";

Terms::Language StartLanguage(const StoredSettings& settings)
{
    // Without a stored choice the device's language decides, and any but Japanese, such as French,
    // gives English.
    const QString name = settings.GetString(languageKey).value_or(QLocale::languageToString(QLocale().language()));
    return name == japaneseName ? Terms::Language::Japanese : Terms::Language::English;
}

} // namespace

QString Term(const char* key)
{
    return QCoreApplication::translate("Term", key);
}

Terms::Terms(StoredSettings& settings)
    : settings(settings)
    , language(StartLanguage(settings))
{
    LoadTranslations();
}

void Terms::SetLanguage(Language chosen)
{
    // Stored even when nothing changes, so that confirming the device's language makes it a
    // lasting choice.
    settings.SetString(languageKey, chosen == Language::Japanese ? japaneseName : "English");
    if (std::exchange(language, chosen) != chosen) {
        LoadTranslations();
        // Sent after the translators are exchanged, so that listeners already get the new texts.
        emit languageChanged();
    }
}

void Terms::LoadTranslations()
{
    // A destroyed translator removes itself from the application. The list keeps the others at
    // fixed addresses, which the application holds.
    translators.clear();
    if (language != Language::Japanese) {
        return;
    }
    for (const QFileInfo& file : QDir(":/translations").entryInfoList({"*_ja.qm"})) {
        QTranslator& translator = translators.emplace_back();
        if (!translator.load(file.filePath()) || !QCoreApplication::installTranslator(&translator)) {
            qCWarning(platformLog) << "Cannot load" << file.filePath();
        }
    }
}

} // namespace tarnix
