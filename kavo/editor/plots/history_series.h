// The history a view reads: the edited section copy's while a copy is being edited, else the
// main ring of the shared record. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

// The edited copy's history (copy number clamped to 3) or the main one; nothing written when
// the state has no shared record.
analysis::HistoryView shown_history(const EditorState& st);
// The whole ring of `channel` as `columns` values, oldest first (see `history_columns`).
std::vector<float> history_column_series(const EditorState& st, std::size_t channel,
                                         analysis::ColumnReduction reduction, std::size_t columns);

}  // namespace kavo::editor
