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
    /// The entries of the panel shown, none while neither is.
    Q_PROPERTY(QList<QObject*> entries READ Entries NOTIFY panelChanged)
    Q_PROPERTY(bool outPossessionShown READ IsOutPossessionShown NOTIFY panelChanged)

public:
    enum class Panel { None, InPossession, OutPossession };

    GuideCategory(const char* term, std::vector<ControlButtonScript*> inPossessionPanel,
        std::vector<ControlButtonScript*> outPossessionPanel);

    [[nodiscard]] QString Label() const;
    [[nodiscard]] bool HasOutPossessionPanel() const { return !outPossessionPanel.empty(); }
    [[nodiscard]] QList<QObject*> Entries() const;
    /// Of both panels.
    [[nodiscard]] std::vector<ControlButtonScript*> AllEntries() const;
    [[nodiscard]] Panel ShownPanel() const { return shownPanel; }
    [[nodiscard]] bool IsOutPossessionShown() const { return shownPanel == Panel::OutPossession; }
    void Show(Panel panel);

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
