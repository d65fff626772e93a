/*
 * Holds the guide's content: timed clips, pages of general controls and three menu categories.
 * Match controls are spelled out in full, while the two skill categories are built on first use
 * from the technique lists, to which Extended adds the matching extras by term. Entries point to
 * clips and techniques instead of copying them. Terms double as keys between entries, so a changed
 * term has to be changed wherever another entry names it.
 */
#include "guide/content/ControlContent.h"

#include "data/Technique.h"

#include <QCoreApplication>

namespace tarnix {
namespace {

using enum Control;

constexpr int tap = 250;
constexpr int hold = 900;
// Degrees clockwise, so forward is a real 0; a key or press without a direction has to use
// noDirection, which is -1, and not 0.
constexpr Direction forward = 0;
constexpr Direction right = 90;
constexpr Direction back = 180;
constexpr Direction left = 270;

// Each inner brace becomes one DiagramKey. Keys({{LeftStick, right}, {PassButton}}) gives two keys
// that go together, the first aimed at 90, the second with noDirection.
Diagram Keys(std::initializer_list<DiagramKey> keys)
{
    return {keys};
}

// Makes a key that follows the one before it: Keys({{ShootButton}, Then(PassButton)}) is shoot
// first, pass second. It belongs after another key, since the first has none to follow.
DiagramKey Then(Control control, Direction direction = noDirection)
{
    return {control, direction, true};
}

// Console clips run the left stick through the move and press on top of it; touch clips do the same on the screen.
const PressAnimation passClassic {1600, {{LeftStick, 0, 1200, right}, {PassButton, 500, tap}}};
// A flick of the right stick from 500 to 750 takes the place of the button in passClassic. The
// left stick runs on to 1200, which leaves a pause of 400 before the loop repeats at 1600.
const PressAnimation passAlternative {1600, {{LeftStick, 0, 1200, right}, {RightStick, 500, tap, right}}};
const PressAnimation passTouch {1600, {{TouchStick, 0, 1200, right}, {TouchPass, 500, tap}}};
const PressAnimation throughClassic {1600, {{LeftStick, 0, 1200, forward}, {ThroughButton, 450, tap}}};
// The shoulder is down from 350 to 850, around the flick from 450 to 700, so the flick happens
// with the shoulder held. New timings have to keep it so.
const PressAnimation throughAlternative {
    1600, {{LeftStick, 0, 1200, forward}, {RightShoulder, 350, 500}, {RightStick, 450, tap, forward}}};
const PressAnimation shootClassic {2000, {{LeftStick, 0, 1400, forward}, {ShootButton, 400, 700}}};
const PressAnimation shootAlternative {2000, {{LeftStick, 0, 1400, forward}, {RightStick, 400, 700, forward}}};
const PressAnimation shootTouch {2000, {{TouchStick, 0, 1400, forward}, {TouchShoot, 400, 700}}};
const PressAnimation sprintClassic {1800, {{LeftStick, 0, 1500, forward}, {RightTrigger, 200, 1200}}};
const PressAnimation sprintTouch {1800, {{TouchStick, 0, 1500, forward}, {TouchSprint, 200, 1200}}};
// The shot ends at 450 and the pass starts at 500. The gap keeps the two from being held together,
// in line with the entry's diagram, where the pass comes after the shot.
const PressAnimation fakeShotClassic {1600, {{ShootButton, 200, tap}, {PassButton, 500, tap}}};
const PressAnimation pressClassic {1600, {{LeftStick, 0, 1400, back}, {PassButton, 100, 1200}}};
const PressAnimation pressTouch {1600, {{TouchStick, 0, 1400, back}, {TouchSwipe, 300, 400, back}}};
// Both flicks use the same stick, so the first, over at 400, has to end before the second starts
// at 600; overlapping presses would report one stick held in two directions.
const PressAnimation stepOverClassic {1400, {{RightStick, 200, 200, left}, {RightStick, 600, 200, right}}};
const PressAnimation stepOverTouch {1400, {{TouchSwipe, 200, 300, left}, {TouchSwipe, 650, 300, right}}};
// The starts lie 200 apart and each flick lasts 150, which leaves the stick at rest for 50 in
// between. The directions 180, 270 and 0 turn clockwise.
const PressAnimation rouletteClassic {
    1600, {{RightStick, 200, 150, back}, {RightStick, 400, 150, left}, {RightStick, 600, 150, forward}}};
// The shoulder, down from 300 to 1000, encloses the shot from 400 to 800, as the diagram has the
// two keys together.
const PressAnimation chipClassic {
    1800, {{LeftStick, 0, 1200, forward}, {LeftShoulder, 300, 700}, {ShootButton, 400, 400}}};
const PressAnimation chipAlternative {
    1800, {{LeftStick, 0, 1200, forward}, {LeftShoulder, 300, 700}, {RightStick, 400, 400, forward}}};
const PressAnimation knuckleClassic {1800, {{LeftStick, 200, 800, forward}, {ShootButton, 300, hold}}};

// A control may come up on several pages with another meaning: PassButton passes under Passing and
// closes down under Defending. Titles and texts are source strings that the macro only marks, so
// whoever shows them has to translate them.
const std::vector<GuidePage> pages {
    {QT_TRANSLATE_NOOP("Term", "Moving"),
        {{Keys({{LeftStick}}), QT_TRANSLATE_NOOP("Term", "Run in any direction.")},
            {Keys({{RightTrigger}}), QT_TRANSLATE_NOOP("Term", "Hold to sprint.")},
            {Keys({{LeftShoulder}}), QT_TRANSLATE_NOOP("Term", "Hold to take slower, careful touches.")}}},
    {QT_TRANSLATE_NOOP("Term", "Passing"),
        {{Keys({{PassButton}}), QT_TRANSLATE_NOOP("Term", "A pass along the ground to the nearest teammate.")},
            {Keys({{LobButton}}), QT_TRANSLATE_NOOP("Term", "A lofted pass over the defence.")},
            {Keys({{ThroughButton}}), QT_TRANSLATE_NOOP("Term", "A ball into the space ahead of a runner.")}}},
    {QT_TRANSLATE_NOOP("Term", "Shooting"),
        {{Keys({{ShootButton}}), QT_TRANSLATE_NOOP("Term", "Hold longer for more power.")},
            {Keys({{LeftShoulder}, {ShootButton}}), QT_TRANSLATE_NOOP("Term", "A lighter, placed shot.")}}},
    {QT_TRANSLATE_NOOP("Term", "Defending"),
        {{Keys({{PassButton}}), QT_TRANSLATE_NOOP("Term", "Hold to close down the player on the ball.")},
            {Keys({{LeftShoulder}}), QT_TRANSLATE_NOOP("Term", "Switch to the player nearest the ball.")},
            {Keys({{ShootButton}}), QT_TRANSLATE_NOOP("Term", "A sliding tackle.")}}},
    {QT_TRANSLATE_NOOP("Term", "Set pieces"),
        {{Keys({{LeftStick}}), QT_TRANSLATE_NOOP("Term", "Aim the kick.")},
            {Keys({{ShootButton}}), QT_TRANSLATE_NOOP("Term", "Strike at goal from a free kick.")},
            {Keys({{RightStick}}), QT_TRANSLATE_NOOP("Term", "Add spin to the ball.")}}},
};

// The first list is in possession, the second out of possession. The named fields have to keep the
// declaration order of ControlContent, and a field left out stays null or empty, as with First
// touch, which has no information text. Two Keys lists under diagrams make two diagrams, while
// several keys in one list form a single one.
const CategoryContent match {
    QT_TRANSLATE_NOOP("Term", "Match controls"),
    {
        {.term = QT_TRANSLATE_NOOP("Term", "Ground pass"),
            .information = QT_TRANSLATE_NOOP("Term",
                "Aim with the stick and tap to play the ball along the ground. A longer press sends it further."),
            .image = "qrc:/guide/assets/pass.svg",
            .animClipClassic = &passClassic,
            .animClip = &passAlternative,
            .animClipMobileAdvanced = &passTouch,
            .diagrams = {Keys({{LeftStick, right}, {PassButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Through ball"),
            .information = QT_TRANSLATE_NOOP(
                "Term", "Plays the ball into space for a teammate to run onto. Time it with the run, not after it."),
            .video = "qrc:/guide/clips/through-ball.webm",
            .animClipClassic = &throughClassic,
            .animClip = &throughAlternative,
            .diagrams = {Keys({{ThroughButton}}), Keys({{RightShoulder}, {ThroughButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Shot"),
            .information = QT_TRANSLATE_NOOP(
                "Term", "Hold to build power and release before the bar fills, or the ball flies over."),
            .videoUrl = "/quorvel22/guide/videos/shot.webm",
            .videoName = "shot",
            .animClipClassic = &shootClassic,
            .animClip = &shootAlternative,
            .animClipMobileAdvanced = &shootTouch,
            .diagrams = {Keys({{ShootButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Lofted pass"),
            .information = QT_TRANSLATE_NOOP("Term", "Lifts the ball over the defenders to a teammate further away."),
            .videoName = "lofted-pass",
            .diagrams = {Keys({{LobButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Sprint"),
            .information = QT_TRANSLATE_NOOP(
                "Term", "Hold while running. Sprinting tires players and makes the ball harder to keep close."),
            .animClipClassic = &sprintClassic,
            .animClipMobileAdvanced = &sprintTouch,
            .diagrams = {Keys({{RightTrigger}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "First touch"),
            .videoUrl = "/quorvel22/guide/videos/first-touch.webm",
            .diagrams = {Keys({{RightTrigger}, Then(LeftStick, forward)})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Fake shot"),
            .animClipClassic = &fakeShotClassic,
            .diagrams = {Keys({{ShootButton}, Then(PassButton)})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Shield the ball"),
            .information = QT_TRANSLATE_NOOP(
                "Term", "Keeps your body between the ball and the defender while you wait for support."),
            .image = "qrc:/guide/assets/shield.svg",
            .diagrams = {Keys({{LeftTrigger}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "One-two"),
            .information
            = QT_TRANSLATE_NOOP("Term", "Pass and run: the teammate plays the ball straight back into your path."),
            .diagrams = {Keys({{LeftShoulder}, {PassButton}, Then(ThroughButton)})}},
    },
    {
        {.term = QT_TRANSLATE_NOOP("Term", "Press"),
            .information = QT_TRANSLATE_NOOP("Term", "Hold to close down the player on the ball."),
            .animClipClassic = &pressClassic,
            .animClipMobileAdvanced = &pressTouch,
            .diagrams = {Keys({{PassButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Team press"),
            .information = QT_TRANSLATE_NOOP("Term", "A second player joins the press. Use it briefly: it opens gaps."),
            .diagrams = {Keys({{ThroughButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Sliding tackle"),
            .information = QT_TRANSLATE_NOOP("Term", "A last resort: a mistimed slide gives away a foul."),
            .image = "qrc:/guide/assets/tackle.svg",
            .diagrams = {Keys({{ShootButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Switch player"),
            .information = QT_TRANSLATE_NOOP("Term", "Takes control of the defender nearest the ball."),
            .diagrams = {Keys({{LeftShoulder}}), Keys({{RightStick}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Shoulder challenge"),
            .information = QT_TRANSLATE_NOOP("Term", "Run into the carrier's side to knock him off the ball."),
            .diagrams = {Keys({{LeftStick}, {PassButton}})}},
        {.term = QT_TRANSLATE_NOOP("Term", "Keeper rush"),
            .information = QT_TRANSLATE_NOOP("Term", "Sends the goalkeeper out to meet a player through on goal."),
            .diagrams = {Keys({{LobButton}, Then(LobButton)})}},
    },
};

/// What the guide adds to a technique of the player cards, by the technique's term.
struct TechniqueExtra {
    // A lookup key and not a text to show, hence without the translation macro. It has to equal
    // the technique's term to the letter, case included.
    const char* technique;
    ControlContent content;
};

// The order here has no effect, as Extended follows the order of the techniques, and an extra
// whose key fits no technique is dropped silently. No term is set, because the technique supplies
// it. Feints in DribblingSkills names three of these.
const std::vector<TechniqueExtra> dribblingExtras {
    {"Quick step-over",
        {.information = QT_TRANSLATE_NOOP("Term", "Steps over the ball one way and goes the other."),
            .animClipClassic = &stepOverClassic,
            .animClipMobileAdvanced = &stepOverTouch,
            .diagrams = {Keys({{RightStick, left}, Then(RightStick, right)})}}},
    {"Sharp double touch",
        {.information = QT_TRANSLATE_NOOP("Term", "Two quick touches from one foot to the other past the defender."),
            .diagrams = {Keys({{RightStick, left}, Then(RightStick, right)}), Keys({{TouchSwipe, left}})}}},
    {"Side shift",
        {.information = QT_TRANSLATE_NOOP("Term", "A shift of weight that moves the ball sideways in one touch."),
            .diagrams = {Keys({{RightStick, right}})}}},
    {"Reverse flip",
        {.information = QT_TRANSLATE_NOOP("Term", "Outside of the foot one way, inside the other."),
            .diagrams = {Keys({{RightStick, right}, Then(RightStick, left)})}}},
    {"Roulette",
        {.information = QT_TRANSLATE_NOOP("Term", "Spins over the ball, turning the back on the defender."),
            .videoName = "roulette",
            .animClipClassic = &rouletteClassic,
            .diagrams = {Keys({{RightStick, back}, Then(RightStick, left), Then(RightStick, forward)})}}},
    {"Rainbow flick",
        {.information = QT_TRANSLATE_NOOP("Term", "Flicks the ball up behind the standing leg and over the head."),
            .image = "qrc:/guide/assets/flick.svg",
            .diagrams = {Keys({{RightStick, back}, Then(RightStick, forward)})}}},
    {"Chop and go",
        {.information = QT_TRANSLATE_NOOP("Term", "Cuts the ball behind the body and sets off the other way."),
            .diagrams = {Keys({{LeftShoulder}, {RightStick, back}})}}},
    {"Drag-back turn",
        {.information = QT_TRANSLATE_NOOP("Term", "Pulls the ball back with the sole and turns away."),
            .diagrams = {Keys({{RightStick, back}})}}},
    {"Inside bounce",
        {.information = QT_TRANSLATE_NOOP("Term", "Bounces the ball off the inside of both feet."),
            .diagrams = {Keys({{RightStick, left}, Then(RightStick, left)})}}},
    {"Sole roll",
        {.information = QT_TRANSLATE_NOOP("Term", "Rolls the ball sideways under the sole to buy a moment."),
            .diagrams = {Keys({{RightStick, right}, Then(RightStick, right)})}}},
};

// Controlled chip is also the parentButton of an entry in ShootingSkills, so a new name has to go
// into both places as well as into the technique itself.
const std::vector<TechniqueExtra> shootingExtras {
    {"Controlled chip",
        {.information = QT_TRANSLATE_NOOP("Term", "Lifts the ball gently over a keeper who has come off the line."),
            .videoName = "chip",
            .animClipClassic = &chipClassic,
            .animClip = &chipAlternative,
            .diagrams = {Keys({{LeftShoulder}, {ShootButton}})}}},
    {"Knuckle free kick",
        {.information = QT_TRANSLATE_NOOP("Term", "A strike with no spin that dips and swerves late."),
            .animClipClassic = &knuckleClassic,
            .diagrams = {Keys({{LeftStick, forward}, {ShootButton}})}}},
    {"Dipping strike",
        {.information = QT_TRANSLATE_NOOP("Term", "Topspin that brings the ball down under the bar."),
            .diagrams = {Keys({{ShootButton}, Then(LeftStick, forward)})}}},
    {"Rising strike",
        {.information = QT_TRANSLATE_NOOP("Term", "A low strike that climbs towards the top corner."),
            .diagrams = {Keys({{ShootButton}, Then(LeftStick, back)})}}},
    {"Curler from range",
        {.information = QT_TRANSLATE_NOOP("Term", "Bends the ball around the keeper from outside the box."),
            .diagrams = {Keys({{RightTrigger}, {ShootButton}})}}},
    {"Outside-foot shot",
        {.information = QT_TRANSLATE_NOOP("Term", "Strikes with the outside of the foot so the ball bends away."),
            .diagrams = {Keys({{ShootButton}})}}},
    {"Overhead volley",
        {.information = QT_TRANSLATE_NOOP("Term", "A volley in the air with the back to goal."),
            .image = "qrc:/guide/assets/volley.svg",
            .diagrams = {Keys({{ShootButton}})}}},
    {"Back-heel finish",
        {.information = QT_TRANSLATE_NOOP("Term", "A flick with the heel when the ball runs past the body."),
            .diagrams = {Keys({{ShootButton}, Then(LeftStick, back)})}}},
    {"Rabona shot",
        {.information = QT_TRANSLATE_NOOP("Term", "Kicks with the leg crossed behind the standing one."),
            .diagrams = {Keys({{ShootButton}, Then(RightStick, back)})}}},
};

// Makes one entry for each technique, in the order of the span. The techniques have to outlive the
// result, which keeps pointers to them.
std::vector<ControlContent> Extended(std::span<const Technique> techniques, const std::vector<TechniqueExtra>& extras)
{
    std::vector<ControlContent> entries;
    for (const Technique& technique : techniques) {
        // Compares the characters, since equal literals need not share an address. With two extras
        // of the same key the first would win.
        const auto extra = std::ranges::find_if(
            extras, [&](const TechniqueExtra& each) { return qstrcmp(each.technique, technique.term) == 0; });
        // The extra is copied, so the table stays as it is; a technique without one still gets an
        // entry, blank but for its name. The reference is good just until the next emplace_back,
        // which may move the entries.
        ControlContent& entry = entries.emplace_back(extra != extras.end() ? extra->content : ControlContent {});
        entry.technique = &technique;
    }
    return entries;
}

} // namespace

const char* ControlContent::Term() const
{
    // The technique goes first: Roulette, made by Extended, has no term of its own and returns the
    // technique's, while Feints has no technique and returns its own. With neither set the result
    // is null.
    return technique ? technique->term : term;
}

std::span<const GuidePage> GeneralControlPages()
{
    return pages;
}

const CategoryContent& MatchControls()
{
    return match;
}

const CategoryContent& DribblingSkills()
{
    // Built once, on the first call, even when several threads meet here, and the reference stays
    // good afterwards. The extras are filled during start-up, so another file's static initialiser
    // must not call this.
    static const CategoryContent category = [] {
        // The empty third field leaves the category without an out-of-possession panel. Feints
        // then goes in at index 0 and moves the techniques on by one; its skillList only names its
        // members, which stay entries of their own.
        CategoryContent made {
            QT_TRANSLATE_NOOP("Term", "Dribbling skills"), Extended(DribblingTechniques(), dribblingExtras), {}};
        // Listed first, so that the group and its members show together.
        made.inPossession.insert(made.inPossession.begin(),
            {.term = QT_TRANSLATE_NOOP("Term", "Feints"),
                .diagrams = {Keys({{RightStick}})},
                .skillList = {"Quick step-over", "Side shift", "Sharp double touch"}});
        return made;
    }();
    return category;
}

const CategoryContent& ShootingSkills()
{
    static const CategoryContent category = [] {
        CategoryContent made {
            QT_TRANSLATE_NOOP("Term", "Shooting skills"), Extended(ShootingTechniques(), shootingExtras), {}};
        // Puts the entry at index 1, between the first technique and the second. This needs at
        // least one technique, as begin() + 1 is undefined on an empty vector. The entry has no
        // information text and refers to Controlled chip by its term.
        made.inPossession.insert(made.inPossession.begin() + 1,
            {.term = QT_TRANSLATE_NOOP("Term", "Chip over the keeper"),
                .diagrams = {Keys({{LeftShoulder}, {ShootButton}})},
                .parentButton = "Controlled chip"});
        return made;
    }();
    return category;
}

} // namespace tarnix
