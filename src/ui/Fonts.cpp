#include "ui/Fonts.h"

#include <QFont>
#include <QGuiApplication>

namespace tarnix {

void UseThemeFonts()
{
    QFont::insertSubstitution("Inter", "Noto Sans CJK JP");
    QGuiApplication::setFont(QFont("Inter"));
}

} // namespace tarnix
