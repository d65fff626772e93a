#pragma once

#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

class Haptics;

/// The list of actions that a long press opens in the middle of the screen.
class ContextMenu : public tarnix::SlideOutPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title MEMBER title NOTIFY entriesChanged)
    /// Each a map of `key`, `text` and `icon`.
    Q_PROPERTY(QVariantList entries READ Entries NOTIFY entriesChanged)

public:
    ContextMenu(UXManager& navigation, Haptics& haptics);

    [[nodiscard]] QVariantList Entries() const;
    /// Closes the menu and runs the entry with this term key.
    Q_INVOKABLE void Choose(const QString& key);

signals:
    void entriesChanged();

protected:
    struct Entry {
        const char* key;
        const char* icon;
        /// Empty while no feature provides it; the entry is then left out.
        std::function<void()> run;
    };

    /// Gives `action` its argument, or nothing when there is no action.
    template<class Id>
    static std::function<void()> For(Id id, const std::function<void(Id)>& action)
    {
        return action ? std::function<void()>([id, action] { action(id); }) : nullptr;
    }

    void Open(const QString& name, std::vector<Entry> offered);

private:
    Haptics& haptics;
    QString title;
    std::vector<Entry> entries;
};

/// A personal list that a menu adds to or removes from.
template<class Id>
struct Membership {
    [[nodiscard]] bool Holds(Id id) const { return contains && contains(id); }

    std::function<bool(Id)> contains;
    std::function<void(Id)> add;
    std::function<void(Id)> remove;
};

} // namespace tarnix
