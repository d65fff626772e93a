/*
 * Keeps two fixed lists of entries and which of them, if either, is on show. Show and Hide change
 * that choice and announce it, and Entries answers from it. The entries are only pointed to, so
 * their owner must outlive the category.
 */
#include "guide/GuideCategory.h"

#include "platform/Terms.h"

namespace tarnix {

GuideCategory::GuideCategory(const char* term, std::vector<ControlButtonScript*> inPossessionPanel,
    std::vector<ControlButtonScript*> outPossessionPanel)
    : term(term)
    , inPossessionPanel(std::move(inPossessionPanel))
    , outPossessionPanel(std::move(outPossessionPanel))
{
    setObjectName(term);
}

QString GuideCategory::Label() const
{
    return Term(term);
}

QVariant GuideCategory::InPossessionPanel() const
{
    // QML gets the entries as plain QObject pointers in a list.
    return QVariant::fromValue(QList<QObject*>(inPossessionPanel.begin(), inPossessionPanel.end()));
}

QVariant GuideCategory::OutPossessionPanel() const
{
    return QVariant::fromValue(QList<QObject*>(outPossessionPanel.begin(), outPossessionPanel.end()));
}

QList<QObject*> GuideCategory::Entries() const
{
    // With no panel shown this also picks the in-possession list, so the next line has to test for
    // None itself.
    const auto& shown = shownPanel == Panel::OutPossession ? outPossessionPanel : inPossessionPanel;
    return shownPanel == Panel::None ? QList<QObject*>() : QList<QObject*>(shown.begin(), shown.end());
}

std::vector<ControlButtonScript*> GuideCategory::AllEntries() const
{
    std::vector<ControlButtonScript*> all = inPossessionPanel;
    all.insert(all.end(), outPossessionPanel.begin(), outPossessionPanel.end());
    return all;
}

void GuideCategory::Show(Panel panel)
{
    // Shown again, a panel starts afresh, as after a tab's second press.
    shownPanel = panel;
    emit panelChanged();
}

void GuideCategory::Hide()
{
    // Hiding twice sends only one signal.
    if (shownPanel != Panel::None) {
        Show(Panel::None);
    }
}

} // namespace tarnix
