/*
 * Turns a playing-style code into its translated name by looking it up in a fixed table.
 */
#include "data/PlayingStyle.h"

#include "platform/Terms.h"

namespace tarnix {

QString PlayingStyle(int code)
{
    // The order of the entries is the numbering of the codes, so moving one renames others. An
    // entry too many does not compile, but one too few would leave a null pointer at the end.
    static constexpr const char* terms[lastPlayingStyle] = {
        QT_TRANSLATE_NOOP("Term", "Goal Poacher"),
        QT_TRANSLATE_NOOP("Term", "Dummy Runner"),
        QT_TRANSLATE_NOOP("Term", "Fox In The Box"),
        QT_TRANSLATE_NOOP("Term", "Prolific Winger"),
        QT_TRANSLATE_NOOP("Term", "Classic No. 10"),
        QT_TRANSLATE_NOOP("Term", "Hole Player"),
        QT_TRANSLATE_NOOP("Term", "Box To Box"),
        QT_TRANSLATE_NOOP("Term", "Anchor Man"),
        QT_TRANSLATE_NOOP("Term", "Destroyer"),
        QT_TRANSLATE_NOOP("Term", "Extra Frontman"),
        QT_TRANSLATE_NOOP("Term", "Offensive Wingback"),
        QT_TRANSLATE_NOOP("Term", "Defensive Full-back"),
        QT_TRANSLATE_NOOP("Term", "Deep-Lying Forward"),
        QT_TRANSLATE_NOOP("Term", "Creative Playmaker"),
        QT_TRANSLATE_NOOP("Term", "Build Up"),
        QT_TRANSLATE_NOOP("Term", "Offensive Goalkeeper"),
        QT_TRANSLATE_NOOP("Term", "Defensive Goalkeeper"),
        QT_TRANSLATE_NOOP("Term", "Roaming Flank"),
        QT_TRANSLATE_NOOP("Term", "Cross Specialist"),
        QT_TRANSLATE_NOOP("Term", "Orchestrator"),
        QT_TRANSLATE_NOOP("Term", "Full-back Finisher"),
        QT_TRANSLATE_NOOP("Term", "Target Man"),
    };
    // Zero has no entry and must be handled before the lookup.
    if (code == 0) {
        return "-";
    }
    // Code 1 reads index 0, Goal Poacher, and 22 reads index 21, Target Man; -1 and 23 give a null
    // string.
    return code > 0 && code <= lastPlayingStyle ? Term(terms[code - 1]) : QString();
}

} // namespace tarnix
