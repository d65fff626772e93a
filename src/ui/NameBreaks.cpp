#include "ui/NameBreaks.h"

namespace tarnix {
namespace {

bool IsSpace(QChar letter)
{
    return letter == u' ' || letter == u'\u3000';
}

/// A mark that joins two words of a name and ends the first line where it breaks there.
bool IsJoiner(QStringView name, qsizetype at)
{
    switch (name[at].unicode()) {
    case u'・':
    case u'･':
    case u'=':
    case u'＝':
    case u'゠':
        return true;
    case u'-':
    case u'‐':
        // Between the letters of two words, not a sign before a figure or a dash between spaces.
        return at > 0 && name[at - 1].isLetter() && name[at + 1].isLetter();
    default:
        return false;
    }
}

} // namespace

QList<NameBreak> NameBreaks(QStringView name)
{
    QList<NameBreak> breaks;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (IsSpace(name[at])) {
            qsizetype next = at;
            while (next < name.size() && IsSpace(name[next])) {
                ++next;
            }
            if (at > 0 && next < name.size()) {
                breaks.append({at, next});
            }
            at = next - 1;
        } else if (at > 0 && at + 1 < name.size() && !IsSpace(name[at + 1]) && IsJoiner(name, at)) {
            breaks.append({at + 1, at + 1});
        }
    }
    return breaks;
}

} // namespace tarnix
