/*
 * Remembers which vertices of each draw list belong to which painted text, and prints a frame's
 * text runs as tab-separated lines. Notes are keyed by list address and hold vertex positions of
 * one frame, so clear_text_notes() must run before the next frame is built.
 */
#include "ui/text_layout.h"

#include <fmt/format.h>

#include <unordered_map>

#include "ui/text_layout_notes.h"

namespace ctui {
namespace {

// GUI thread only, like the frames that fill it.
struct Notes {
  bool on = false;
  std::unordered_map<const ImDrawList*, std::vector<TextNote>> by_list;
};

Notes& notes() {
  static Notes n;
  return n;
}

}  // namespace

void set_layout_capture(bool on) {
  notes().on = on;
  notes().by_list.clear();
}

bool layout_capture_on() { return notes().on; }

void clear_text_notes() {
  // Empties the vectors but keeps the map entries, so their memory is reused.
  for (auto& [list, v] : notes().by_list) v.clear();
}

void note_text(const ImDrawList* list, int vtx_begin, const NotedText& what) {
  Notes& n = notes();
  // A text that added no vertices leaves no note; growth from 120 to 144 is noted as 120 up to,
  // not including, 144.
  if (!n.on || list == nullptr || list->VtxBuffer.Size <= vtx_begin) return;
  n.by_list[list].push_back(TextNote{vtx_begin, list->VtxBuffer.Size, what});
}

const std::vector<TextNote>& text_notes_of(const ImDrawList* list) {
  static const std::vector<TextNote> kNone;
  const auto it = notes().by_list.find(list);
  return it == notes().by_list.end() ? kNone : it->second;
}

std::string layout_dump(const ImDrawData* data, const ImFontAtlas& atlas) {
  std::string out;
  for (const LaidText& r : laid_text(data, atlas)) {
    out += fmt::format("{}\t{:.1f},{:.1f},{:.1f},{:.1f}\t{:.1f},{:.1f},{:.1f},{:.1f}\t", r.list, r.min.x, r.min.y,
                       r.max.x, r.max.y, r.clip.x, r.clip.y, r.clip.z, r.clip.w);
    if (r.noted) {
      out += fmt::format("{:.1f},{:.1f},{:.1f},{:.1f}\t", r.want_min.x, r.want_min.y, r.want_max.x, r.want_max.y);
    } else {
      // The dash keeps the column count fixed.
      out += "-\t";
    }
    if (r.boxed) {
      out += fmt::format("{:.1f},{:.1f},{:.1f},{:.1f}", r.box_min.x, r.box_min.y, r.box_max.x, r.box_max.y);
    } else {
      out += '-';
    }
    out += fmt::format("\t{}\t{:.1f}\t{}\n", r.halo ? "halo" : "plain", r.size, r.text);
  }
  return out;
}

}  // namespace ctui
