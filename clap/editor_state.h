// The "editor-state" persisted field both products keep: the editor window's size in
// logical points, saved as {"size":[width,height]}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ctclap {

struct EditorSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const EditorSize&) const = default;
};

// Compact text of the field.
std::string editor_state_text(EditorSize size);
// The size a field text holds; nothing when the text is not of that form (two unsigned
// 32-bit whole numbers under "size").
std::optional<EditorSize> read_editor_state(std::string_view text);

}  // namespace ctclap
