/*
 * Empties the stored settings, switches pointer targets off through a node tree, logs presses, and
 * pauses layout or clipping from a switch in a developer scene. The two tree functions share one
 * recursion, and a part is recorded right after its targets go off. The layout and clipping
 * functions read the toggle afresh at each call and then recolour it, so its colour matches the
 * state just applied.
 */
#include "tools/dev/scene/InterfaceTestScripts.h"

#include "tools/dev/scene/LayoutGroup.h"
#include "tools/dev/scene/SceneNodes.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>

namespace tarnix {
namespace {

Q_LOGGING_CATEGORY(testScriptLog, "tarnix.scene")

} // namespace

void DeletePlayerPrefs(const QString& dataFolder)
{
    QSettings settings(QDir(dataFolder).filePath("settings/tarnix.ini"), QSettings::IniFormat);
    settings.clear();
    // clear() only changes the settings in memory; sync() writes them out and sets the status read
    // next, so a file that cannot be written throws here.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw std::runtime_error("the settings of " + dataFolder.toStdString() + " cannot be emptied");
    }
}

void StartBullshit(QQuickItem& obj, SceneChanges* changes)
{
    for (QQuickItem* child : NodeChildren(obj)) {
        Bullshit2(*child, changes);
    }
}

void Bullshit2(QQuickItem& item, SceneChanges* changes)
{
    for (QQuickItem* child : NodeChildren(item)) {
        // A control can yield both parts, while a node that is itself a Text or a Rectangle yields
        // itself once and null for the other.
        for (QQuickItem* part : {TextOf(*child), ImageOf(*child)}) {
            if (part) {
                TurnOffPointerTarget(*part);
                if (changes) {
                    changes->Record(*part, "no pointer target");
                }
            }
        }
        Bullshit2(*child, changes);
    }
}

TestClicks::TestClicks(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void TestClicks::mousePressEvent(QMouseEvent* event)
{
    qCInfo(testScriptLog) << "Object Clicked";
    event->accept();
}

void TestClicks::touchEvent(QTouchEvent* event)
{
    // Only the start of a touch is logged, so a tap counts once; accepting the event keeps Qt from
    // sending it again as a mouse press, which would log a second time.
    if (event->type() == QEvent::TouchBegin) {
        qCInfo(testScriptLog) << "Object Clicked";
    }
    event->accept();
}

bool TestDisableLayoutElements::IsOn() const
{
    return toggle && toggle->property("checked").toBool();
}

void TestDisableLayoutElements::ColourToggle()
{
    if (QQuickItem* image = toggle ? ImageOf(*toggle) : nullptr; image && HasColour(*image)) {
        image->setProperty("color", IsOn() ? QColor::fromRgbF(0, 1, 0, 1) : QColor::fromRgbF(0, 0, 1, 1));
    }
}

void TestDisableLayoutElements::DisableLayoutToggleFunction()
{
    DisableLayoutElements(panel);
}

void TestDisableLayoutElements::DisableLayoutElements(QQuickItem* child)
{
    if (!toggle || !child) {
        return;
    }
    const std::function<void(QQuickItem&)> walk = [&](QQuickItem& node) {
        if (auto* group = qobject_cast<LayoutGroup*>(&node)) {
            group->SetArranging(IsOn());
        } else if (auto* fitter = qobject_cast<SizeFitter*>(&node)) {
            fitter->SetArranging(IsOn());
        }
        for (QQuickItem* each : NodeChildren(node)) {
            walk(*each);
        }
    };
    walk(*child);
    ColourToggle();
}

void TestDisableLayoutElements::DisableRectMask()
{
    if (!toggle) {
        return;
    }
    if (panel) {
        panel->setClip(IsOn());
    }
    ColourToggle();
}

} // namespace tarnix
