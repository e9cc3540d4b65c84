#pragma once
// The offline render of the captured take with the pitch editor's edits: the
// sung take, moved, re-pitched and levelled as edited, alone or through a
// fresh engine, laid out on the song's timeline from position 0 so the file
// lines up with the host's song. Runs on the take export's own thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/engine/engine.h"
#include "kavo/take/take_notes.h"

namespace kavo::take {

// What the take page asks for: the edits alone, the whole chain, or a
// selection of sections in the section-mask layout (0x1 .. 0x400 the
// sections 0 to 10, 0x800 HARMONY, 0x1000 the pitch edits, 0x2000 KAVO ARP).
inline constexpr unsigned kRenderVocalOnly = 0;
inline constexpr unsigned kRenderFullChain = 1;
inline constexpr std::uint64_t kAllSections = 0x3fff;

// The mask bit of a section code; 0 for codes that stand for no section.
std::uint64_t section_mask_bit(std::uint8_t code) noexcept;

// The sections a render runs: none for the edits alone, all for the full
// chain, the page's selection otherwise; less, when the take was captured
// after a section, the sections already in its sound (those up to and
// including the capture point in the chain order).
std::uint64_t take_render_mask(unsigned choice, std::uint64_t mask, const settings::Settings& s,
                               std::uint8_t capture_point) noexcept;

// The settings a full-engine render runs with.
settings::Settings take_render_settings(const settings::Settings& s, unsigned choice, std::uint64_t mask,
                                        std::uint8_t capture_point);

// The three edit tracks as the pitch editor wrote them (one entry per frame).
struct TakeEdits {
  std::span<const float> pitch_offset;  // semitones; not-a-number = no edit
  std::span<const float> level_db;      // not-a-number = no edit; -100 or below = silence
  std::span<const std::uint16_t> word_fx;
  std::span<const float> captured_pitch;  // the sung notes the harmony edits follow; may be empty
};

struct TakeRenderResult {
  unsigned choice = 0;
  std::uint64_t mask = 0;
  std::vector<float> samples;  // interleaved stereo; frame k = song position k
  std::uint64_t captured_start = 0;
  float rate = 48000.0f;
};

// Where a render reads and writes on the song's timeline: the input range
// [a, z) (the captured range widened by the moves), the position processing
// starts at (a second before the captured start, whatever the moves) and the
// number of frames of the result (z plus the tail: 6 s when the full chain or
// a selection with the rack, doubler, delay or reverb may ring on, else 0.25 s).
struct RenderSpan {
  std::int64_t a = 0, z = 0;
  std::int64_t start = 0;
  std::int64_t frames = 0;
};
RenderSpan take_render_span(const TakeRange& take, const TakePlan& plan, unsigned choice, std::uint64_t mask) noexcept;

// Nothing when the take is empty, the render was cancelled or no engine can
// run at the take's rate. Progress climbs to 1000 per mille; a cancelled
// render leaves it where it was.
std::optional<TakeRenderResult> render_take(const analysis::SharedAnalysis& s, const TakeEdits& edits,
                                            const TakePlan& plan, unsigned choice, std::uint64_t mask,
                                            const settings::Settings& live, engine::EngineMode mode,
                                            analysis::TakeRenderProgress& progress);

}  // namespace kavo::take
