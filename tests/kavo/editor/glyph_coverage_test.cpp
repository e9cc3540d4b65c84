// Every character the editor can draw exists in the baked fonts: in the glyph ranges the atlas is
// built from, and as a glyph of each family at every baked size. A character the fonts lack is
// drawn as nothing (or as a box), so a minus sign would read as a boost.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "kavo/analysis/help/help_tables.h"
#include "kavo/editor/ab/ab_compare.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/tour/tour.h"
#include "kavo/presets/factory.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/fonts.h"
#include "ui/session.h"

namespace kavo::editor {
namespace {

// Each code point the texts use, with one text that uses it (to say where it came from).
class Characters {
 public:
  // Walks the UTF-8 text one character at a time and files each under its code point. The end
  // pointer is passed along because a string_view need not end in a zero byte.
  void add(std::string_view where, std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      unsigned int c = 0;
      const int n = ImTextCharFromUtf8(&c, p, end);
      // A step of 0 would leave p where it is and loop forever, so the rest of such a text is
      // given up.
      if (n <= 0) break;
      p += n;
      if (c < 0x20) continue;  // line breaks and tabs are layout, not glyphs
      // try_emplace keeps the first text that used a character, so a failure names one source
      // however many there are. The cut at 80 counts bytes and touches only the message.
      seen_.try_emplace(c, fmt::format("{}: \"{}\"", where, text.substr(0, 80)));
    }
  }
  const std::map<unsigned int, std::string>& seen() const { return seen_; }

 private:
  // Ordered by code point, so failures come out in the same order on each run.
  std::map<unsigned int, std::string> seen_;
};

// Symbols the pages draw from their own code: signs, dashes, bullets, arrows, transport and music
// signs, stars and check marks.
constexpr std::string_view kDrawnSymbols =
    "\u2212 \u2013 \u2014 \u2026 \u00b7 \u2022 \u25b8 \u25be \u25c0 \u25b6 \u25b2 \u25bc \u25cf \u25cb \u25a0 \u266f "
    "\u266d \u2190 \u2192 \u2191 \u2193 \u2194 \u21c4 \u2605 \u2606 \u2713 \u2715 \u00b1 \u00d7 \u00b0 \u221e \u2248 "
    "\u2264 \u2265 \u00bd \u00b5 \u03bc \u0394 \u2018 \u2019 \u201c \u201d \u2039 \u203a \u00ab \u00bb";

// The ranges are pairs of first and last character, both included, and a 0 in the place of a first
// one ends the list. A pair 0x20, 0xFF would thus accept U+00B7.
bool in_ranges(unsigned int c) {
  for (const ImWchar* r = ctui::glyph_ranges(); r[0] != 0; r += 2) {
    if (c >= r[0] && c <= r[1]) return true;
  }
  return false;
}

// Collects the texts a parameter can show. A continuous range from -24 to 24 is asked at -24,
// -19.2, -12, 0, 12, 19.2 and 24, which brings out both signs, and then at its default.
void add_value_texts(Characters& chars, const ctclap::Param& p) {
  const std::string where = fmt::format("value of {}", p.name());
  const double lo = p.host_min();
  const double hi = p.host_max();
  // A stepped parameter is asked for every step, since each may have a word of its own. A span
  // over 4096 falls through to the samples below to bound the work.
  if (p.host_stepped() && hi - lo <= 4096.0) {
    for (double h = lo; h <= hi; h += 1.0) chars.add(where, p.host_text(h));
    return;
  }
  // Continuous values: the ends, the middle and the default cover the signs and units.
  for (const double t : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) chars.add(where, p.host_text(lo + (hi - lo) * t));
  chars.add(where, p.host_text(p.host_default()));
}

class GlyphCoverage : public kavo_test::UserFolder {};

// Gathers the texts first and looks at the fonts afterwards, so each character is checked once per
// family and size no matter how many texts use it.
TEST_F(GlyphCoverage, EveryCharacterOfEveryTextIsInEveryFontAtEverySize) {
  Characters chars;
  // Symbols written in the pages' code appear in no table the test can walk. A page that draws a
  // new one needs it added to kDrawnSymbols, or this test will not notice it.
  chars.add("drawn symbol", kDrawnSymbols);

  const kavo_test::EditorInstance inst;
  for (std::size_t i = 0; i < inst.table.size(); ++i) {
    const ctclap::Param& p = inst.table.param(i);
    chars.add("parameter name", p.name());
    add_value_texts(chars, p);
  }

  for (const analysis::help::HelpEntry& e : analysis::help::help_catalogue()) {
    chars.add("help key", e.key);
    // The key is filed under a general heading and then serves as the source of its own text; the
    // loops below name their sources in the same way.
    chars.add(e.key, e.text);
  }
  for (const std::string_view t :
       {analysis::help::kNoteRuleHelp, analysis::help::kFrontBackHelp, analysis::help::kHeightHelp,
        analysis::help::kDoubleBehindHelp, analysis::help::kVoiceBehindHelp})
    chars.add("help rule", t);
  for (const analysis::help::PadHelp& h : analysis::help::kPadHelp) chars.add(h.name, h.text);
  for (const auto& kind : analysis::help::kRackKnobHelp)
    for (const std::string_view t : kind) chars.add("rack knob help", t);

  for (const presets::FactoryPreset& f : presets::factory_presets()) {
    chars.add("preset", f.name);
    chars.add(f.name, f.category);
    chars.add(f.name, f.description);
  }
  for (const SectionKindRow& row : kSectionKinds) {
    chars.add("section", row.name);
    chars.add(row.name, row.description);
    for (const section_presets::SectionPresetGroup& g : section_presets::factory_section_presets(row.name)) {
      chars.add(row.name, g.title);
      for (const section_presets::SectionPresetDef& d : g.presets) chars.add(g.title, d.name);
    }
  }
  for (const section_presets::SectionPresetDef& d : section_presets::voicing_library()) chars.add("voicing", d.name);
  for (const section_presets::ArpStyle& a : section_presets::arp_styles()) {
    chars.add("arp style", a.name);
    chars.add(a.name, a.description);
  }
  // The bound is included, so kRackKnobKinds + 1 kinds are asked for their name, labels and
  // presets.
  for (std::uint64_t kind = 0; kind <= analysis::help::kRackKnobKinds; ++kind) {
    chars.add("rack effect", rack::rack_kind_name(kind));
    for (const std::string_view l : rack::rack_kind_labels(kind)) chars.add(rack::rack_kind_name(kind), l);
    for (const rack::RackEffectPreset& r : rack::rack_stored_presets(kind)) {
      chars.add(rack::rack_kind_name(kind), r.name);
      chars.add(r.name, r.description);
    }
  }
  // Both forms of the tour are read, so a step that appears in only one of them is covered.
  for (const bool full : {false, true}) {
    for (const TourStep& s : tour_table(full)) {
      chars.add("tour", s.chapter);
      chars.add(s.chapter, s.title);
      chars.add(s.title, s.text);
    }
  }
  // The meter text is a format string and is read as it stands: its fixed characters are covered
  // here, not the values filled in later.
  for (const std::string_view t : {kAbSlotHover, kBlendNeedsBoth, kMeterHoverFormat, kSaveAsHover})
    chars.add("notice", t);
  for (const std::uint8_t cell : {kCellAB, kCellBA}) chars.add("A/B", blend_cell_caption(cell));
  for (const Theme& t : builtin_themes()) chars.add("theme", t.name);
  for (const modulation::ModPreset& m : mod_preset_library()) {
    chars.add("modulation preset", m.name);
    chars.add(m.name, m.desc);
  }

  ctui::Session session;
  // The session's context has to be current before fonts are looked up, and stays so until the end
  // of the test.
  ctui::ContextScope scope(session.context());
  for (const auto& [c, where] : chars.seen()) {
    // Being in the ranges only means that the atlas asks for the character; the lookup below shows
    // whether the font really had it.
    EXPECT_TRUE(in_ranges(c)) << fmt::format("U+{:04X} is outside the baked glyph ranges ({})", c, where);
    for (const ctui::FontFamily family : {ctui::FontFamily::sans, ctui::FontFamily::mono}) {
      for (const float size : ctui::baked_font_sizes()) {
        const ImFont* font = ctui::font_for(family, size);
        // An ASSERT and not an EXPECT, because the next check reads through the pointer.
        ASSERT_NE(font, nullptr);
        // The lookup without fallback returns null for a missing glyph; the ordinary one would
        // hand back the replacement box and hide the gap. Where ImWchar has 16 bits the cast cuts
        // larger code points, but the range check above compares the uncut value and fails for
        // them.
        EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << fmt::format("U+{:04X} missing in the {} font at {} ({})", c,
                           family == ctui::FontFamily::sans ? "sans" : "mono", size, where);
      }
    }
  }
}

}  // namespace
}  // namespace kavo::editor
