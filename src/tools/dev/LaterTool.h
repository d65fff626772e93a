/*
 * Declares the later table builder as a tool that owns both its editor and the operations bound to
 * it.
 */
#pragma once

#include "tools/dev/Tool.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

/// The tool "later": the table builder of the later edition.
class LaterTool : public Tool {
public:
    explicit LaterTool(DatabaseManager& database);

    [[nodiscard]] QString Name() const override { return "later"; }
    [[nodiscard]] QString Description() const override;
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override;
    // Clears the player total that Progress reads, before a step.
    void Starting() override;
    [[nodiscard]] QString Progress() const override;
    [[nodiscard]] int FailedPlayers() const override { return editor.failedPlayers; }
    [[nodiscard]] QString Summary() const override;

private:
    // Must stay above the operations, which are built from it.
    Zuz22DatabaseEditor editor;
    std::vector<Operation> operations;
};

} // namespace tarnix
