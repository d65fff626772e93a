#pragma once

#include "teams_real_life/globe/WorldMap.h"
#include "tools/dev/Tool.h"

namespace tarnix {

/// The tool "globe": the developer aids of the globe's country outlines. It takes no database.
class GlobeTool : public Tool {
public:
    GlobeTool();

    [[nodiscard]] QString Name() const override { return "globe"; }
    [[nodiscard]] QString Description() const override;
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions&) override { }
    [[nodiscard]] bool NeedsDatabase() const override { return false; }
    [[nodiscard]] QString Progress() const override { return {}; }

private:
    WorldMap world;
    std::vector<Operation> operations;
};

} // namespace tarnix
