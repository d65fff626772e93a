/*
 * Goes through the markup once, translating each recognised token and escaping the text between
 * tokens. A tag that the pattern does not know is therefore shown as plain characters.
 */
#include "platform/RichText.h"

#include <QColor>
#include <QRegularExpression>

namespace tarnix {
namespace {

QString Escaped(const QString& text)
{
    // Escaping comes first, or the added tags would be escaped too. HTML merges neighbouring
    // spaces, so the second of a pair becomes a non-breaking one.
    return text.toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

/// Markup writes a colour's opacity last, Qt first.
QString QtColor(const QString& color)
{
    constexpr int lengthWithOpacity = 9;
    const bool hasOpacity = color.startsWith('#') && color.size() == lengthWithOpacity;
    // "#11223380" becomes "#80112233"; shorter codes and colour names pass unchanged.
    return QColor(hasOpacity ? '#' + color.right(2) + color.mid(1, 6) : color).name(QColor::HexArgb);
}

QString Translated(const QRegularExpressionMatch& token, const QStringList& texts)
{
    if (token.hasCaptured("index")) {
        // An index beyond the list gives an empty text.
        return Escaped(texts.value(token.captured("index").toInt()));
    }
    if (token.hasCaptured("color")) {
        return QString("<span style=\"color:%1\">").arg(QtColor(token.captured("color")));
    }
    if (token.hasCaptured("size")) {
        return QString("<span style=\"font-size:%1px\">").arg(token.captured("size"));
    }
    // What remains is a bold or italic tag, which Qt reads as it stands.
    return token.hasCaptured("end") ? "</span>" : token.captured();
}

} // namespace

QString RichText(const QString& markup, const QStringList& texts)
{
    static const QRegularExpression tokens(
        R"(</?[bi]>|<color=['"]?(?<color>#?\w+)['"]?>|<size=(?<size>\d+)>|</(?<end>color|size)>|\{(?<index>\d+)\})");
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(markup)) {
        html += Escaped(markup.mid(done, token.capturedStart() - done)) + Translated(token, texts);
        done = token.capturedEnd();
    }
    return html + Escaped(markup.mid(done));
}

} // namespace tarnix
