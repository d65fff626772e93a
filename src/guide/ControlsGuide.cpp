/*
 * Builds the guide's entries panel by panel while the constructor sets up the categories, then
 * answers lookups by technique or label. Make stores the entries in one owning list and hands out
 * plain pointers, which the categories, the technique map and the links between entries share.
 * Those pointers are valid only as long as this object lives.
 */
#include "guide/ControlsGuide.h"

#include "platform/Endpoints.h"

#include <algorithm>

namespace tarnix {

ControlsGuide::ControlsGuide(const Endpoints& endpoints)
    : endpoints(endpoints)
    , general(QT_TRANSLATE_NOOP("Term", "General controls"), std::vector<ControlButtonScript*>(),
          std::vector<ControlButtonScript*>())
    , match(MatchControls().term, Make(MatchControls().inPossession), Make(MatchControls().outPossession))
    , dribbling(DribblingSkills().term, Make(DribblingSkills().inPossession), {})
    , shooting(ShootingSkills().term, Make(ShootingSkills().inPossession), {})
{
}

std::vector<ControlButtonScript*> ControlsGuide::Make(const std::vector<ControlContent>& panel)
{
    std::vector<ControlButtonScript*> made;
    for (const ControlContent& content : panel) {
        const QUrl address
            = content.videoUrl.isEmpty() ? QUrl() : endpoints.At(Endpoints::Host::Content, content.videoUrl);
        // The list holds each entry through its own pointer, so an entry keeps its address when
        // the list grows.
        ControlButtonScript* entry = made.emplace_back(
            entries.emplace_back(std::make_unique<Guarded<ControlButtonScript>>(content, address)).get());
        // The first entry made for a technique keeps it; emplace ignores a later one.
        if (content.technique) {
            byTechnique.emplace(content.technique, entry);
        }
    }
    // Names are looked up in this panel only, so a group and its members, or an entry and its
    // parent, must stand in the same panel.
    const auto named = [&](const char* term) {
        const auto found = std::ranges::find_if(
            made, [&](const ControlButtonScript* entry) { return qstrcmp(entry->Content().Term(), term) == 0; });
        return found != made.end() ? *found : nullptr;
    };
    // Linking waits until the whole panel is made, since an entry may name one that comes after
    // it. An unknown skill is left out, and an unknown parent gives null.
    for (ControlButtonScript* entry : made) {
        for (const char* skill : entry->Content().skillList) {
            if (ControlButtonScript* member = named(skill)) {
                entry->skillList.push_back(member);
            }
        }
        if (entry->Content().parentButton) {
            entry->parentButton = named(entry->Content().parentButton);
        }
    }
    return made;
}

ControlButtonScript* ControlsGuide::EntryFor(const Technique& technique) const
{
    // Techniques are matched by address, so an equal copy of one finds nothing.
    const auto found = byTechnique.find(&technique);
    return found != byTechnique.end() ? found->second : nullptr;
}

ControlButtonScript* ControlsGuide::EntryLabelled(const QString& label) const
{
    // Compares with the label in the current language; if two entries share it, the one made first
    // wins.
    const auto found = std::ranges::find_if(entries, [&label](const auto& entry) { return entry->Label() == label; });
    return found != entries.end() ? found->get() : nullptr;
}

std::vector<GuideCategory*> ControlsGuide::Categories()
{
    return {&general, &match, &dribbling, &shooting};
}

void ControlsGuide::Retranslate()
{
    generalControls.Retranslate();
    for (GuideCategory* category : Categories()) {
        category->Retranslate();
    }
    for (const auto& entry : entries) {
        entry->Retranslate();
    }
}

} // namespace tarnix
