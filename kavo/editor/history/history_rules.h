// What the HISTORY page says about the undo history: what changed between two steps, each
// row's text and which rows a click may jump to. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::editor {

struct EditorState;

inline constexpr float kHistoryRowHeight = 30.0f;
inline constexpr float kHistoryRowPitch = 34.0f;
inline constexpr std::string_view kYouAreHere = "   \u25C0 you are here";

// How many parameters moved by more than 1e-5 between two snapshots of `params` parameters,
// plus one when the chain order behind them differs.
std::size_t change_count(const std::vector<float>& a, const std::vector<float>& b, std::size_t params);
// "{label} · {n} change" with "s" unless n is 1.
std::string labelled_change(std::string_view label, std::size_t n);
// The display names of what moved, "section order" first: "no change", one name, up to three
// joined, or the first two and "+N more".
std::string describe_change(const EditorState& st, const std::vector<float>& a, const std::vector<float>& b);
// The text of stored step `i`: what the step after it changed, by its label when it has one.
std::string history_step_label(const EditorState& st, std::size_t i);

// One row of the page, top to bottom.
struct HistoryRow {
  std::string text;
  bool selected = false;            // drawn in accent 1; ignores clicks
  std::optional<std::size_t> step;  // the step a click jumps to; none for the NOW row
};
// The rows for the present snapshot `now` (`snapshot_values`).
std::vector<HistoryRow> history_row_texts(const EditorState& st, const std::vector<float>& now);
// The scroll area's content height.
float history_content_height(const EditorState& st);

}  // namespace kavo::editor
