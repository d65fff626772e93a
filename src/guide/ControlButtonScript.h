#pragma once

#include "guide/content/ControlContent.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

/// One entry of the guide: a control or technique, with what its view shows.
class ControlButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(QString label READ Label NOTIFY retranslated)
    Q_PROPERTY(bool infoIcon READ ShowInfoIcon CONSTANT)
    Q_PROPERTY(bool group READ IsGroup CONSTANT)
    /// Per diagram, its keys, each a map of `control`, `name`, `direction` and `then`.
    Q_PROPERTY(QVariantList diagrams READ Diagrams NOTIFY retranslated)

public:
    /// `videoUrl` is the content's address on its host, empty for none.
    ControlButtonScript(const ControlContent& content, QUrl videoUrl);

    [[nodiscard]] QString Label() const;
    [[nodiscard]] QString Information() const;
    [[nodiscard]] QVariantList Diagrams() const;
    [[nodiscard]] const ControlContent& Content() const { return content; }
    [[nodiscard]] const QUrl& VideoUrl() const { return videoUrl; }
    [[nodiscard]] bool IsGroup() const { return !skillList.empty(); }

    /// Whether the entry's marker shows that it has something to tell.
    [[nodiscard]] bool ShowInfoIcon() const;
    /// Whether its focus view has anything to show.
    [[nodiscard]] bool HasContent() const;

    /// A sub-entry opens its parent; any other entry asks to be opened.
    Q_INVOKABLE void Press();
    void InvokeParentButton();
    /// The texts follow the language.
    void Retranslate() { emit retranslated(); }

    std::vector<ControlButtonScript*> skillList;
    ControlButtonScript* parentButton = nullptr;

signals:
    void pressed(tarnix::ControlButtonScript* entry);
    void retranslated();

private:
    ControlContent content;
    QUrl videoUrl;
};

} // namespace tarnix
