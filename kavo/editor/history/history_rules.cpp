/*
 * Turns the undo history into the page's rows by comparing neighbouring snapshots. A snapshot
 * holds the parameter values first and the chain order behind them; values are compared with a
 * tolerance, the order exactly. history_row_texts walks the steps backwards and asks
 * history_step_label for each, which uses the stored label with a count or, without one, the names
 * found by describe_change.
 */
#include "kavo/editor/history/history_rules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "kavo/editor/editor_state.h"

namespace kavo::editor {

namespace {

constexpr float kSame = 1e-5f;

// A NaN difference is not greater than kSame, so a NaN value counts as not moved.
bool moved(float a, float b) { return std::fabs(a - b) > kSame; }

// Whether the chain-order tail differs: the entries after the parameters, compared exactly
// (a NaN equals nothing), or a different length.
bool order_differs(const std::vector<float>& a, const std::vector<float>& b, std::size_t params) {
  // A snapshot with no entries behind the parameters has no order to compare, so the two count as
  // equal.
  if (a.size() <= params || b.size() <= params) return false;
  if (a.size() != b.size()) return true;
  for (std::size_t k = params; k < a.size(); ++k) {
    if (!(a[k] == b[k])) return true;
  }
  return false;
}

std::string_view name_of(const EditorState& st, std::size_t k) {
  if (k >= st.param_list.size()) return {};
  const ctclap::Param* p = st.param_list[k].second;
  return p != nullptr ? std::string_view(p->name()) : std::string_view(st.param_list[k].first);
}

std::string step_label(const EditorState& st, std::size_t i) {
  return i < st.history.labels.size() ? st.history.labels[i] : std::string();
}

// What changed from `older` to `newer`, by the label of `older` when it has one.
std::string change_text(const EditorState& st, const std::string& label, const std::vector<float>& older,
                        const std::vector<float>& newer) {
  if (!label.empty()) return labelled_change(label, change_count(older, newer, st.param_list.size()));
  return describe_change(st, older, newer);
}

}  // namespace

std::size_t change_count(const std::vector<float>& a, const std::vector<float>& b, std::size_t params) {
  const std::size_t m = std::min({a.size(), b.size(), params});
  std::size_t n = 0;
  for (std::size_t k = 0; k < m; ++k) n += moved(a[k], b[k]) ? 1 : 0;
  if (order_differs(a, b, params)) ++n;
  return n;
}

std::string labelled_change(std::string_view label, std::size_t n) {
  return fmt::format("{} \u00B7 {} change{}", label, n, n == 1 ? "" : "s");
}

std::string describe_change(const EditorState& st, const std::vector<float>& a, const std::vector<float>& b) {
  const std::size_t params = st.param_list.size();
  const std::size_t m = std::min({a.size(), b.size(), params});
  // Only the first two names are ever shown; the rest are counted.
  std::vector<std::string_view> names;
  std::size_t total = 0;
  if (order_differs(a, b, params)) {
    names.emplace_back("section order");
    ++total;
  }
  for (std::size_t k = 0; k < m; ++k) {
    if (!moved(a[k], b[k])) continue;
    // Three names are kept because a total of three joins them all; from four on only two are
    // printed. Five changes give the first two names and "+3 more".
    if (names.size() < 3) names.push_back(name_of(st, k));
    ++total;
  }
  switch (total) {
    case 0:
      return "no change";
    case 1:
      return std::string(names[0]);
    case 2:
    case 3:
      return fmt::format("{}", fmt::join(names, ", "));
    default:
      return fmt::format("{}, {} +{} more", names[0], names[1], total - 2);
  }
}

std::string history_step_label(const EditorState& st, std::size_t i) {
  const auto& steps = st.history.snapshots;
  if (i == 0 || i >= steps.size()) return "the first step kept";
  // Label i - 1 belongs to the change that led from step i - 1 to step i.
  return change_text(st, step_label(st, i - 1), steps[i - 1], steps[i]);
}

std::vector<HistoryRow> history_row_texts(const EditorState& st, const std::vector<float>& now) {
  const auto& steps = st.history.snapshots;
  const std::optional<std::size_t> applied = st.history.position;
  std::vector<HistoryRow> rows;
  rows.reserve(steps.size() + 1);
  if (!applied) {
    if (steps.empty()) {
      rows.push_back({"NOW (current sound)", true, std::nullopt});
    } else {
      const std::size_t newest = steps.size() - 1;
      rows.push_back(
          {fmt::format("NOW \u00B7 {}{}", change_text(st, step_label(st, newest), steps[newest], now), kYouAreHere),
           true, std::nullopt});
    }
  }
  // The test comes before the decrement, so the unsigned j copes with an empty list. Three steps
  // with position 1 give row 3 ("latest sound", jumps to 2), row 2 ("you are here", no jump) and
  // row 1 (jumps to 0).
  for (std::size_t j = steps.size(); j-- > 0;) {
    const bool here = applied == j;
    const std::string_view prefix = applied && j + 1 == steps.size() ? "latest sound \u00B7 " : "";
    rows.push_back({fmt::format("{:>2}.  {}{}{}", j + 1, prefix, history_step_label(st, j), here ? kYouAreHere : ""),
                    here, here ? std::nullopt : std::optional<std::size_t>(j)});
  }
  return rows;
}

float history_content_height(const EditorState& st) {
  // Must agree with the row count of history_row_texts: three steps and no position give four
  // rows, 4 * 34 = 136 points.
  const std::size_t rows = st.history.snapshots.size() + (st.history.position ? 0 : 1);
  return static_cast<float>(std::max<std::size_t>(rows, 1)) * kHistoryRowPitch;
}

}  // namespace kavo::editor
