#pragma once

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

/// The pages of the general controls, whose title follows the page shown.
class GeneralControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    /// Each a map of `title` and `rows`, which hold `keys` and `text`.
    Q_PROPERTY(QVariantList pages READ Pages NOTIFY retranslated)
    Q_PROPERTY(QString generalControlsTitleText READ Title NOTIFY titleChanged)

public:
    GeneralControls();

    [[nodiscard]] QVariantList Pages() const;
    [[nodiscard]] QString Title() const;
    [[nodiscard]] int CurrentPage() const { return currentPage; }

    Q_INVOKABLE void GeneralControlsTitle(int page);
    void Retranslate();

signals:
    void retranslated();
    void titleChanged();

private:
    int currentPage = 0;
};

} // namespace tarnix
