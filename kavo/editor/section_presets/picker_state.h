// What the section preset picker and its popup keep while the editor is open: where each
// section's arrows stand, each section's popup (open, category, search) and the one name box
// shared by all sections. Nothing here is saved; the project keeps only "section-names".
// No GUI toolkit here.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace kavo::editor {

struct SectionPopupMemory {
  bool open = false;
  // 0 ALL, 1 MY PRESETS, 2 + i category i; clamped when read.
  std::size_t category = 0;
  std::string search;
};

struct SectionPickerState {
  // Section display name to the picker-list position of the preset last applied.
  std::map<std::string, std::size_t, std::less<>> positions;
  std::map<std::string, SectionPopupMemory, std::less<>> popups;
  // The name being typed in the popup's name box; emptied only by a save.
  std::string name_buffer;
};

}  // namespace kavo::editor
