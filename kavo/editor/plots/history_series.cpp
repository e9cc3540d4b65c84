/*
 * Reduces one channel of the history now on show, the edited copy's or else the main analysis's,
 * to a series of column values.
 */
#include "kavo/editor/plots/history_series.h"

#include <algorithm>

namespace kavo::editor {

analysis::HistoryView shown_history(const EditorState& st) {
  if (!st.shared) return {};
  // Tested before the analysis check, so a copy being edited gets its own history even while the
  // main analysis is null.
  if (st.editing_copy) return analysis::copy_history(st.shared->copy_histories, st.editing_copy->copy_number);
  if (!st.shared->analysis) return {};
  return analysis::main_history(*st.shared->analysis);
}

std::vector<float> history_column_series(const EditorState& st, std::size_t channel,
                                         analysis::ColumnReduction reduction, std::size_t columns) {
  // Starts as `columns` zeros, allocated anew on each call.
  std::vector<float> out(columns);
  analysis::history_columns(shown_history(st), channel, columns, static_cast<int>(reduction), 0, out);
  return out;
}

}  // namespace kavo::editor
