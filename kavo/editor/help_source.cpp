#include "kavo/editor/help_source.h"

namespace kavo::editor {

std::optional<std::string_view> help_text(std::string_view /*name*/) { return std::nullopt; }
std::optional<std::string_view> rack_knob_help(unsigned /*kind*/, unsigned /*knob*/) { return std::nullopt; }

}  // namespace kavo::editor
