#pragma once

#include "shell/navigation/CatergoryButtonScript.h"
#include "shell/navigation/SlideOutPanelScript.h"
#include "shell/navigation/ViewSlot.h"

#include <QSet>

namespace tarnix {

/// Owns the category buttons and the side menu that lists them, and runs a button's press. Features take part in the
/// press through the signals, which come in the order of their declaration.
class MainMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::SlideOutPanelScript* panel READ Panel CONSTANT)
    Q_PROPERTY(tarnix::ViewSlot* switches READ Switches CONSTANT)
    /// Each a map of `title`, `buttons`, its `code`, and whether it `folds`.
    Q_PROPERTY(QVariantList groups READ Groups NOTIFY entriesChanged)
    /// The code of the one folding group that is open, or -1.
    Q_PROPERTY(int unfolded MEMBER unfolded NOTIFY unfoldedChanged)
    Q_PROPERTY(QVariant shortcuts READ Shortcuts NOTIFY entriesChanged)

public:
    explicit MainMenu(UXManager& navigation);

    /// Also possible while the application runs.
    CatergoryButtonScript& Add(Screen& target, const CatergoryButtonScript::Setup& setup);
    void Press(CatergoryButtonScript& button);
    /// A button that is not listed can still be pressed by others.
    void SetListed(const CatergoryButtonScript& button, bool listed);
    void ClearSelection();
    void Retranslate();
    Q_INVOKABLE void ToggleFold(int code);

    [[nodiscard]] const CatergoryButtonScript* SelectedCategory() const { return selectedCategory; }
    /// Whether the button is the latest in the history.
    [[nodiscard]] bool IsCurrent(const CatergoryButtonScript& button) const;
    [[nodiscard]] SlideOutPanelScript* Panel() { return &panel; }
    /// The rows above the groups.
    [[nodiscard]] ViewSlot* Switches() { return &switches; }
    [[nodiscard]] QVariantList Groups() const;
    /// The listed button of this name, or none.
    [[nodiscard]] CatergoryButtonScript* Listed(const QString& name) const;
    [[nodiscard]] QVariant Shortcuts() const;

signals:
    /// The button is in the history and every screen is closed.
    void categoryEntered();
    void interstitialRequested();
    void bannerRequested(bool shown);
    /// Time to leave special modes and to run the lazy set-ups of this button's screen.
    void categoryPreparing(const tarnix::CatergoryButtonScript& button);
    /// The button is selected; its screen is about to show.
    void categoryOpening(const tarnix::CatergoryButtonScript& button);
    void categoryOpened(const tarnix::CatergoryButtonScript& button);

    void entriesChanged();
    void looksChanged();
    void unfoldedChanged();

private:
    [[nodiscard]] QList<QObject*> Where(const std::function<bool(const CatergoryButtonScript::Setup&)>& wanted) const;

    UXManager& navigation;
    SlideOutPanelScript panel;
    ViewSlot switches;
    std::vector<std::unique_ptr<CatergoryButtonScript>> buttons;
    const CatergoryButtonScript* selectedCategory = nullptr;
    QSet<const CatergoryButtonScript*> unlisted;
    int unfolded = -1;
};

} // namespace tarnix
