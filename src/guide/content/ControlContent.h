#pragma once

#include "guide/content/Controls.h"

#include <QString>

#include <span>
#include <vector>

namespace tarnix {

struct Technique;

/// What one entry of the guide shows. Entries of a category name each other by their terms.
struct ControlContent {
    /// The label's term; a technique's entry takes the technique's own.
    const char* term = nullptr;
    const Technique* technique = nullptr;
    const char* information = nullptr;
    /// A picture among the resources.
    QString image;
    /// A clip among the resources.
    QString video;
    /// A path on the content host.
    QString videoUrl;
    /// An asset of the downloaded video bundle.
    QString videoName;
    const PressAnimation* animClipClassic = nullptr;
    const PressAnimation* animClip = nullptr;
    /// Counts as content, but has no controls to play on.
    const PressAnimation* animClipMobileClassic = nullptr;
    const PressAnimation* animClipMobileAdvanced = nullptr;
    /// One or two.
    std::vector<Diagram> diagrams;
    /// The entries that this one groups, in their order.
    std::vector<const char*> skillList;
    /// The entry that this one stands under, and which its press opens.
    const char* parentButton = nullptr;

    [[nodiscard]] const char* Term() const;
};

/// A menu category of the guide.
struct CategoryContent {
    const char* term;
    std::vector<ControlContent> inPossession;
    /// Empty where the category has no such panel.
    std::vector<ControlContent> outPossession;
};

/// A page of the general controls: a title and rows of what to press and what it does.
struct GuidePage {
    struct Row {
        Diagram diagram;
        const char* text;
    };

    const char* title;
    std::vector<Row> rows;
};

[[nodiscard]] std::span<const GuidePage> GeneralControlPages();
[[nodiscard]] const CategoryContent& MatchControls();
[[nodiscard]] const CategoryContent& DribblingSkills();
[[nodiscard]] const CategoryContent& ShootingSkills();

} // namespace tarnix
