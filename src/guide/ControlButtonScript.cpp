/*
 * Holds the content of one guide entry and turns its terms into text on each call, so the texts
 * follow the language. A press climbs through the parents, and the topmost entry sends the signal
 * with itself as argument.
 */
#include "guide/ControlButtonScript.h"

#include "platform/Terms.h"

namespace tarnix {

ControlButtonScript::ControlButtonScript(const ControlContent& content, QUrl videoUrl)
    : content(content)
    , videoUrl(std::move(videoUrl))
{
    setObjectName(content.Term());
}

QString ControlButtonScript::Label() const
{
    return Term(content.Term());
}

QString ControlButtonScript::Information() const
{
    return content.information ? Term(content.information) : QString();
}

QVariantList ControlButtonScript::Diagrams() const
{
    QVariantList diagrams;
    for (const Diagram& diagram : content.diagrams) {
        diagrams.append(QVariant(diagram.Keys()));
    }
    return diagrams;
}

bool ControlButtonScript::ShowInfoIcon() const
{
    // The marker and HasContent differ: a group without content of its own has a marker but
    // nothing to open, while an entry with only a hosted video opens without a marker.
    return !content.image.isEmpty() || content.information || !content.video.isEmpty() || content.animClip
        || !skillList.empty();
}

bool ControlButtonScript::HasContent() const
{
    return !content.image.isEmpty() || content.information || !content.video.isEmpty() || content.animClipClassic
        || content.animClip || content.animClipMobileClassic || content.animClipMobileAdvanced || !videoUrl.isEmpty();
}

void ControlButtonScript::Press()
{
    if (parentButton) {
        InvokeParentButton();
    } else {
        emit pressed(this);
    }
}

void ControlButtonScript::InvokeParentButton()
{
    parentButton->Press();
}

} // namespace tarnix
