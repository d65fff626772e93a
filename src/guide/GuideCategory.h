#pragma once

#include "guide/ControlButtonScript.h"

namespace tarnix {

/// A menu category of the guide, with its in-possession panel and, for some, an out-of-possession one.
class GuideCategory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(QString label READ Label NOTIFY retranslated)
    Q_PROPERTY(bool hasOutPossessionPanel READ HasOutPossessionPanel CONSTANT)
    Q_PROPERTY(QVariant inPossessionPanel READ InPossessionPanel CONSTANT)
    Q_PROPERTY(QVariant outPossessionPanel READ OutPossessionPanel CONSTANT)
    /// 0 while neither panel is shown, 1 for the in-possession one, 2 for the other.
    Q_PROPERTY(int shownPanel READ ShownPanelCode NOTIFY panelChanged)

public:
    enum class Panel { None, InPossession, OutPossession };

    GuideCategory(const char* term, std::vector<ControlButtonScript*> inPossessionPanel,
        std::vector<ControlButtonScript*> outPossessionPanel);

    [[nodiscard]] QString Label() const;
    [[nodiscard]] bool HasOutPossessionPanel() const { return !outPossessionPanel.empty(); }
    /// The entries of the panel shown, none while neither is.
    [[nodiscard]] QList<QObject*> Entries() const;
    /// Of both panels.
    [[nodiscard]] std::vector<ControlButtonScript*> AllEntries() const;
    [[nodiscard]] Panel ShownPanel() const { return shownPanel; }
    [[nodiscard]] int ShownPanelCode() const { return static_cast<int>(shownPanel); }
    [[nodiscard]] QVariant InPossessionPanel() const;
    [[nodiscard]] QVariant OutPossessionPanel() const;
    void Show(Panel panel);
    void Hide();
    /// The label follows the language.
    void Retranslate() { emit retranslated(); }

    /// The menu button that opens it, set by whoever makes that button.
    const QObject* button = nullptr;

signals:
    void panelChanged();
    void retranslated();

private:
    const char* term;
    std::vector<ControlButtonScript*> inPossessionPanel;
    std::vector<ControlButtonScript*> outPossessionPanel;
    Panel shownPanel = Panel::None;
};

} // namespace tarnix
