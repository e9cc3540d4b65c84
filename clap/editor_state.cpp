/*
 * Converts an editor size to and from compact JSON text through a private record with one required
 * two-number array; text the record reader rejects gives no size.
 */
#include "clap/editor_state.h"

#include "records/record.h"

#include <array>
#include <tuple>

namespace {

struct EditorStateRecord {
  std::array<std::uint32_t, 2> size{};
};

}  // namespace

template <>
struct ct::records::RecordTraits<EditorStateRecord> {
  using R = EditorStateRecord;
  static constexpr std::string_view name = "EditorState";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("size", &R::size)};
};

namespace ctclap {

std::string editor_state_text(EditorSize size) {
  return ct::records::to_compact(EditorStateRecord{{size.width, size.height}});
}

std::optional<EditorSize> read_editor_state(std::string_view text) {
  auto r = ct::records::read_json<EditorStateRecord>(text);
  if (!r) return std::nullopt;
  // Index 0 is the width, matching the order the writer uses.
  return EditorSize{r->size[0], r->size[1]};
}

}  // namespace ctclap
