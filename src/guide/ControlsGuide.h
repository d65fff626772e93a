#pragma once

#include "guide/GeneralControls.h"
#include "guide/GuideCategory.h"
#include "platform/Guarded.h"

#include <map>

namespace tarnix {

class Endpoints;
struct Technique;

/// Every entry and category of the guide, made from its content once.
class ControlsGuide {
public:
    explicit ControlsGuide(const Endpoints& endpoints);

    /// The entry of a technique of the player cards.
    [[nodiscard]] ControlButtonScript* EntryFor(const Technique& technique) const;
    [[nodiscard]] std::vector<GuideCategory*> Categories();
    [[nodiscard]] const std::vector<std::unique_ptr<Guarded<ControlButtonScript>>>& Entries() const { return entries; }
    /// The entry shown under this label, or none.
    [[nodiscard]] ControlButtonScript* EntryLabelled(const QString& label) const;
    void Retranslate();

private:
    /// The entries of one category's panel, linked to their groups and parents.
    std::vector<ControlButtonScript*> Make(const std::vector<ControlContent>& panel);

    // Before the categories, which are made of them.
    const Endpoints& endpoints;
    std::vector<std::unique_ptr<Guarded<ControlButtonScript>>> entries;
    std::map<const Technique*, ControlButtonScript*> byTechnique;

public:
    Guarded<GeneralControls> generalControls;
    Guarded<GuideCategory> general;
    Guarded<GuideCategory> match;
    Guarded<GuideCategory> dribbling;
    Guarded<GuideCategory> shooting;
};

} // namespace tarnix
