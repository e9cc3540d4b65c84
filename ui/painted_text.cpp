/*
 * Recovers text from finished ImGui draw data by matching vertex quads to atlas glyphs. scan_runs
 * does the work: it indexes the visible glyphs by texture corner, walks the vertices of each draw
 * list and joins neighbouring glyphs into runs. painted_text and laid_text convert its result, the
 * latter with runs split at the painters' notes. The index points into the atlas, so it must be
 * the atlas the frame was drawn with and stay unchanged during the scan.
 */
#include "ui/painted_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "records/json.h"
#include "ui/text_layout_notes.h"

namespace ctui {
namespace {

struct GlyphRef {
  const ImFont* font;
  const ImFontGlyph* glyph;
};

// Packs the bit patterns of u and v into one key, so a lookup needs exact equality and involves no
// rounding.
std::uint64_t uv_key(ImVec2 uv) {
  return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(uv.x)) << 32) | std::bit_cast<std::uint32_t>(uv.y);
}

bool same(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

// A run with the corners of its first and last glyph, which the plain dump reports.
struct Run : LaidText {
  ImVec2 first, last;
};

// The runs of a frame; with `split_at_notes`, a run also ends where a text noted by its
// painter ends, and carries that text's box.
std::vector<Run> scan_runs(const ImDrawData* data, const ImFontAtlas& atlas, bool split_at_notes) {
  std::vector<Run> runs;
  if (data == nullptr || !data->Valid) return runs;

  // Glyph quads carry the glyph's atlas corner as the first vertex's UV. Several glyphs can
  // share pixels only when they are the same glyph, so the top-left corner identifies it.
  std::unordered_map<std::uint64_t, GlyphRef> by_uv;
  for (const ImFont* font : atlas.Fonts) {
    for (const ImFontGlyph& g : font->Glyphs) {
      if (!g.Visible) continue;
      by_uv.emplace(uv_key(ImVec2(g.U0, g.V0)), GlyphRef{font, &g});
    }
  }

  std::vector<int> cmd_of;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    const ImVector<ImDrawVert>& vtx = list->VtxBuffer;
    if (split_at_notes) {
      // Maps each vertex to the command that draws it, which gives a run its clip rectangle; -1
      // means no command uses the vertex.
      cmd_of.assign(static_cast<std::size_t>(vtx.Size), -1);
      for (int c = 0; c < list->CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list->CmdBuffer[c];
        if (cmd.UserCallback != nullptr) continue;
        for (unsigned e = 0; e < cmd.ElemCount; ++e) {
          // Indices count from the command's vertex offset: offset 65000 with index 12 is vertex
          // 65012.
          const unsigned v = cmd.VtxOffset + list->IdxBuffer[static_cast<int>(cmd.IdxOffset + e)];
          if (v < cmd_of.size()) cmd_of[v] = c;
        }
      }
    }
    const std::vector<TextNote>* notes = split_at_notes ? &text_notes_of(list) : nullptr;
    std::size_t next_note = 0;
    const TextNote* in_note = nullptr;
    Run run;
    ImVec2& first = run.first;
    ImVec2& last = run.last;
    float pen_expected = 0.0f;  // where the next glyph's pen would be without a gap
    float line_top = 0.0f;
    float space = 0.0f;
    // Assigns the run in place, so the references first and last stay valid. An empty run, as at
    // the start of a list, is dropped.
    auto flush = [&] {
      if (!run.text.empty()) runs.push_back(run);
      run = Run{};
    };
    // Other shapes can have any number of vertices, so the scan advances one vertex at a time
    // until a quad matches, then skips all four of its vertices.
    for (int i = 0; i + 3 < vtx.Size; ++i) {
      auto it = by_uv.find(uv_key(vtx[i].uv));
      if (it == by_uv.end()) continue;
      const ImFontGlyph& g = *it->second.glyph;
      // One matching corner is not enough; the other three must fit the same glyph.
      if (!same(vtx[i + 1].uv, ImVec2(g.U1, g.V0)) || !same(vtx[i + 2].uv, ImVec2(g.U1, g.V1)) ||
          !same(vtx[i + 3].uv, ImVec2(g.U0, g.V1))) {
        continue;
      }
      // Relies on notes being in ascending vertex order, since next_note only moves forward. A
      // note covers vtx_begin up to but not including vtx_end.
      const TextNote* note = nullptr;
      if (notes != nullptr) {
        while (next_note < notes->size() && (*notes)[next_note].vtx_end <= i) ++next_note;
        if (next_note < notes->size() && (*notes)[next_note].vtx_begin <= i) note = &(*notes)[next_note];
      }
      const float quad_w = vtx[i + 1].pos.x - vtx[i].pos.x;
      const float glyph_w = g.X1 - g.X0;
      const float quad_h = vtx[i + 3].pos.y - vtx[i].pos.y;
      const float glyph_h = g.Y1 - g.Y0;
      // A glyph 8 units wide drawn 16 points wide gives scale 2. Height stands in for a glyph
      // without width.
      float scale = glyph_w > 0.0f ? quad_w / glyph_w : glyph_h > 0.0f ? quad_h / glyph_h : 1.0f;
      if (!(scale > 0.0f)) scale = 1.0f;
      // Removing the glyph's own offsets gives the pen position and line top, which do not vary
      // with the letter's shape.
      const float pen = vtx[i].pos.x - g.X0 * scale;
      const float top = vtx[i].pos.y - g.Y0 * scale;
      const float size = it->second.font->FontSize * scale;
      const int cmd = split_at_notes && static_cast<std::size_t>(i) < cmd_of.size() ? cmd_of[i] : -1;
      // At size 16, a vertical shift above 4 points or a step back of more than 8 starts a new
      // run, as does a change of size or note.
      const bool new_line = run.text.empty() || std::fabs(top - line_top) > 0.25f * size ||
                            pen < pen_expected - 0.5f * size || std::fabs(size - run.size) > 0.01f || note != in_note;
      if (new_line) {
        flush();
        run.min = vtx[i].pos;
        run.max = vtx[i + 2].pos;
        first = vtx[i].pos;
        run.size = size;
        run.list = l;
        if (cmd >= 0) run.clip = list->CmdBuffer[cmd].ClipRect;
        if (note != nullptr) {
          run.noted = true;
          run.want_min = note->what.min;
          run.want_max = note->what.max;
          run.boxed = note->what.boxed;
          run.box_min = note->what.box_min;
          run.box_max = note->what.box_max;
          run.halo = note->what.role == TextRole::halo;
        }
        in_note = note;
        line_top = top;
        // A font without a space glyph gets an estimate of 0.3 of its size.
        const ImFontGlyph* sp = it->second.font->FindGlyphNoFallback(' ');
        space = (sp != nullptr ? sp->AdvanceX : it->second.font->FontSize * 0.3f) * scale;
      } else if (pen - pen_expected > 0.5f * space) {
        // Spaces leave no quad, only a gap. With a space of 4 points, any gap above 2 adds one
        // space, however wide it is.
        run.text += ' ';
      }
      ct::records::append_utf8(run.text, g.Codepoint);
      // The box grows over every glyph, since later letters may be taller or reach lower than the
      // first.
      run.min = ImVec2(std::min(run.min.x, vtx[i].pos.x), std::min(run.min.y, vtx[i].pos.y));
      run.max = ImVec2(std::max(run.max.x, vtx[i + 2].pos.x), std::max(run.max.y, vtx[i + 2].pos.y));
      last = vtx[i + 2].pos;
      pen_expected = pen + g.AdvanceX * scale;
      i += 3;
    }
    flush();
  }
  return runs;
}

}  // namespace

std::vector<PaintedText> painted_text(const ImDrawData* data, const ImFontAtlas& atlas) {
  std::vector<PaintedText> out;
  for (Run& r : scan_runs(data, atlas, false)) out.push_back(PaintedText{std::move(r.text), r.first, r.last, r.size});
  return out;
}

std::vector<LaidText> laid_text(const ImDrawData* data, const ImFontAtlas& atlas) {
  std::vector<LaidText> out;
  // Moves out only the LaidText part; the first and last corners are dropped.
  for (Run& r : scan_runs(data, atlas, true)) out.push_back(std::move(static_cast<LaidText&>(r)));
  return out;
}

std::string painted_text_joined(const ImDrawData* data, const ImFontAtlas& atlas) {
  std::string out;
  for (const PaintedText& r : painted_text(data, atlas)) {
    if (!out.empty()) out += '\n';
    out += r.text;
  }
  return out;
}

}  // namespace ctui
