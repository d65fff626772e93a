#pragma once

#include "tools/dev/Tool.h"
#include "tools/table_builder_earlier/DataBaseEditor.h"

namespace tarnix {

/// The tool "earlier": the table builder of the earlier edition.
class EarlierTool : public Tool {
public:
    explicit EarlierTool(DatabaseManager& database);

    [[nodiscard]] QString Name() const override { return "earlier"; }
    [[nodiscard]] QString Description() const override;
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override;
    /// Forgets the players of the step before, so that a step that walks none shows none.
    void Starting() override;
    [[nodiscard]] QString Progress() const override;
    [[nodiscard]] int FailedPlayers() const override { return editor.failedPlayers; }

private:
    DataBaseEditor editor;
    std::vector<Operation> operations;
};

} // namespace tarnix
