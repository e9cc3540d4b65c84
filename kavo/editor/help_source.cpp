/*
 * Answers two of the hover help's questions by passing them on unchanged to the analysis help
 * texts.
 */
#include "kavo/editor/help_source.h"

#include "kavo/analysis/help/help_text.h"

namespace kavo::editor {

std::optional<std::string_view> help_text(std::string_view name) { return analysis::help_text(name); }
std::optional<std::string_view> rack_knob_help(unsigned kind, unsigned knob) {
  return analysis::rack_knob_help(kind, knob);
}

}  // namespace kavo::editor
