/*
 * Chooses the application's font and, where fontconfig is built in, first hides web font files
 * that duplicate plain ones. `SetWebCopiesAside` loads a configuration, lists its fonts, lets
 * `WebCopies` pick the duplicates, and installs the configuration with those files rejected. This
 * has to happen before Qt reads its fonts.
 */
#include "ui/Fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QSet>

#include <span>

#ifdef TARNIX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tarnix {
namespace {

bool IsWebFont(const QString& path)
{
    return path.endsWith(".woff", Qt::CaseInsensitive) || path.endsWith(".woff2", Qt::CaseInsensitive);
}

#ifdef TARNIX_FONTCONFIG
QString Field(FcPattern* font, const char* field)
{
    // The pattern owns the string, so it is copied and not freed. Only the first value of a field
    // is read.
    FcChar8* value = nullptr;
    return FcPatternGetString(font, field, 0, &value) == FcResultMatch
        ? QString::fromUtf8(reinterpret_cast<const char*>(value))
        : QString();
}

QList<FontFile> ListedFiles(FcConfig* config)
{
    QList<FontFile> files;
    // An empty pattern matches every font.
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr);
    if (FcFontSet* fonts = FcFontList(config, any, fields)) {
        for (FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont))) {
            files.append({Field(font, FC_FAMILY), Field(font, FC_STYLE), Field(font, FC_FILE)});
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    return files;
}

/// Makes fontconfig's current configuration, which Qt then reads its fonts from, one without `WebCopies`.
void SetWebCopiesAside()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return;
    }
    QString rules;
    for (const QString& path : WebCopies(ListedFiles(config))) {
        // Escaping keeps a path with `&` or `<` from breaking the XML.
        rules += "<glob>" + path.toHtmlEscaped() + "</glob>";
    }
    const QByteArray rejection
        = ("<fontconfig><selectfont><rejectfont>" + rules + "</rejectfont></selectfont></fontconfig>").toUtf8();
    // With nothing to reject, the loaded configuration is installed as it is. If parsing or
    // rebuilding fails, the current one stays in place.
    if (rules.isEmpty()
        || (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rejection.constData()), FcTrue)
            && FcConfigBuildFonts(config))) {
        FcConfigSetCurrent(config);
    }
    // Drops only this function's reference; an installed configuration holds another.
    FcConfigDestroy(config);
}
#endif

} // namespace

QStringList WebCopies(const QList<FontFile>& files)
{
    // Collected in a pass of its own, because a plain file may be listed after its web copy.
    QSet<std::pair<QString, QString>> plain;
    for (const FontFile& file : files) {
        if (!IsWebFont(file.path)) {
            plain.insert({file.family, file.style});
        }
    }
    QStringList copies;
    for (const FontFile& file : files) {
        if (IsWebFont(file.path) && plain.contains({file.family, file.style})) {
            copies.append(file.path);
        }
    }
    return copies;
}

void UseThemeFonts()
{
#ifdef TARNIX_FONTCONFIG
    // Once Qt has read the fonts, it keeps the files it chose.
    [[maybe_unused]] static const bool setAside = (SetWebCopiesAside(), true);
#endif
    QFont::insertSubstitution("Inter", "Noto Sans CJK JP");
    QGuiApplication::setFont(QFont("Inter"));
}

} // namespace tarnix
