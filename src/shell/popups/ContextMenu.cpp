/*
 * Builds a menu from the entries that a subclass offers and runs the one whose key comes back from
 * QML.
 */
#include "shell/popups/ContextMenu.h"

#include "platform/Terms.h"
#include "platform/device/DeviceServices.h"

namespace tarnix {

ContextMenu::ContextMenu(UXManager& navigation, Haptics& haptics)
    : SlideOutPanelScript(navigation)
    , haptics(haptics)
{
    connect(&navigation, &UXManager::screensDisabled, this, &ContextMenu::Hide);
}

QVariantList ContextMenu::Entries() const
{
    // The key stays untranslated beside its translated text, so Choose can match it in any
    // language.
    QVariantList list;
    for (const Entry& entry : entries) {
        list.append(QVariantMap {{"key", entry.key}, {"text", Term(entry.key)}, {"icon", entry.icon}});
    }
    return list;
}

void ContextMenu::Open(const QString& name, std::vector<Entry> offered)
{
    haptics.Pulse();
    title = name;
    entries = std::move(offered);
    std::erase_if(entries, [](const Entry& entry) { return !entry.run; });
    emit entriesChanged();
    Show();
}

void ContextMenu::Choose(const QString& key)
{
    Hide();
    if (const auto chosen = std::ranges::find_if(entries, [&](const Entry& entry) { return key == entry.key; });
        chosen != entries.end()) {
        // Copied out of the list, because the action may open this menu again and replace the
        // entries while it runs.
        const auto run = chosen->run;
        run();
    }
}

} // namespace tarnix
