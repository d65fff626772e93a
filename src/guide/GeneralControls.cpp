/*
 * Turns the fixed guide pages into maps and lists for QML, and keeps the number of the current
 * page, from which the title is looked up on each read.
 */
#include "guide/GeneralControls.h"

#include "guide/content/ControlContent.h"
#include "platform/Terms.h"

#include <QVariantMap>

namespace tarnix {

GeneralControls::GeneralControls() = default;

QVariantList GeneralControls::Pages() const
{
    QVariantList pages;
    for (const GuidePage& page : GeneralControlPages()) {
        QVariantList rows;
        for (const GuidePage::Row& row : page.rows) {
            rows.append(QVariantMap {{"keys", row.diagram.Keys()}, {"text", Term(row.text)}});
        }
        pages.append(QVariantMap {{"title", Term(page.title)}, {"rows", rows}});
    }
    return pages;
}

QString GeneralControls::Title() const
{
    const auto pages = GeneralControlPages();
    // The page number is stored unchecked, so it is tested here: with 3 pages, 0 to 2 give a
    // title, and -1 or 3 an empty one.
    return currentPage >= 0 && currentPage < std::ssize(pages) ? Term(pages[currentPage].title) : QString();
}

void GeneralControls::GeneralControlsTitle(int page)
{
    if (std::exchange(currentPage, page) != page) {
        emit titleChanged();
    }
}

void GeneralControls::Retranslate()
{
    emit retranslated();
    // The title has its own signal, so it must be announced separately.
    emit titleChanged();
}

} // namespace tarnix
