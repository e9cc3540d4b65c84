/*
 * Carries values between the audio block, the editor and the other instances of the plug-in. At
 * the start of a block the bus step finds the lead and moves the followed parameters. Its summary,
 * kept in `VocalBus`, then feeds the block's settings and the published peer number, so those
 * calls must come after it. Once the engine has run, its meters, positions and phases are copied
 * into the atomics of `Published`, and this instance's own values go into its registry slot for
 * others to read. The remaining functions play a rendered take over the output and drop solo,
 * matching and monitoring when the editor no longer needs them.
 */
#include "kavo/core/publication.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "kavo/engine/voice_sections.h"

namespace kavo::core {

namespace {

// Relaxed order makes each value whole by itself but ties no two together: a reader may see one
// field from this block and its neighbour from the last.
constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A missing parameter reads as 0, so the switches tested against 0.5 count as off.
double plain_of(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? q->plain() : 0.0;
}

// Cuts the fraction off rather than rounding, so 10.9 becomes 10, and holds the result in 0 to
// `hi`. `hi` must not exceed 255, or the cast to a byte would wrap.
std::uint8_t held_within(double v, double hi) {
  if (!(v > 0.0)) return 0;  // also NaN
  return static_cast<std::uint8_t>(std::min(v, hi));
}

// The own tempo while "tmpown" is on.
std::optional<float> own_tempo(const params::VocalParams& p) {
  if (plain_of(p, params::pid("tmpown")) < 0.5) return std::nullopt;
  return static_cast<float>(plain_of(p, params::pid("tmpbpm")));
}

}  // namespace

void RenderedTakeSlot::set(std::shared_ptr<const RenderedTake> take) {
  // Declared outside the locked scope so that it outlives the lock. The lock then covers only the
  // pointer swap, which keeps short the time in which `play_take_preview` fails its try-lock.
  std::shared_ptr<const RenderedTake> old;
  {
    std::unique_lock lock(mutex_);
    old = std::exchange(take_, std::move(take));
  }
  // `old` is freed here, outside the lock and never on the audio thread.
}

// No position is published as -1 on both axes.
void publish_morph_position(Published& pub, std::optional<std::pair<float, float>> position) noexcept {
  pub.morph_x.store(position ? position->first : -1.0f, kRelaxed);
  pub.morph_y.store(position ? position->second : -1.0f, kRelaxed);
}

// Clears the solo mask once the heartbeat has stood still for more than 1.5 seconds of processed
// audio. At 48000 Hz the limit is 72000 samples, so with blocks of 512 the 141st unchanged block
// (72192) clears it.
void watch_solo(SoloWatch& w, std::atomic<std::uint64_t>& solo_mask, const std::atomic<std::uint64_t>& heartbeat,
                std::uint32_t n, float sample_rate) noexcept {
  if (solo_mask.load(kRelaxed) == 0) return;
  const std::uint64_t beat = heartbeat.load(kRelaxed);
  // Any change counts as a sign of life, not only an increase, and restarts the age from zero.
  if (beat != w.stamp) {
    w.stamp = beat;
    w.age = 0;
    return;
  }
  w.age += n;
  if (static_cast<double>(w.age) > 1.5 * static_cast<double>(sample_rate)) {
    solo_mask.store(0, kRelaxed);
    w.age = 0;
  }
}

// Values are normalized ones in follow-key order. A key without a usable parameter gives NaN,
// which keeps it apart from a real 0.
FollowValues read_follow_values(const FollowPositions& positions, const ParamIndex& index) noexcept {
  FollowValues v;
  for (std::size_t i = 0; i < kFollowKeyCount; ++i) {
    const auto pos = positions[i];
    v[i] = pos && *pos < index.size() && index[*pos].param != nullptr
               ? static_cast<float>(index[*pos].param->normalized())
               : kNaN;
  }
  return v;
}

// Finds the followed parameters' positions, which `vocal_bus_step` and `publish_block_end` use in
// every block. The registry and its clock are called here with their results dropped, so anything
// they set up on first use happens before those steps.
void prepare_vocal_bus(VocalBus& bus, const std::unordered_map<std::string, std::size_t>& positions) {
  bus.positions = follow_key_positions(positions);
  (void)instance_registry();
  (void)registry_now_ms();
}

void vocal_bus_step(VocalBus& bus, const params::VocalParams& p, const ParamIndex& index,
                    std::span<const std::uint8_t> frozen, const ParamChangeHook& changed) noexcept {
  claim_registry_slot(bus.registry_slot);
  const bool backing = plain_of(p, params::pid("busrole")) > 1.0;
  // Outside the backing role the summary goes back to a default one, so a lead found in an earlier
  // block does not linger.
  bus.summary =
      backing ? instance_peer_summary(bus.registry_slot.has_value(), bus.registry_slot.value_or(0)) : PeerSummary{};
  // The lead's tempo is decided afresh each block. An instance without its own tempo publishes 0,
  // which the test for more than 1 turns away.
  bus.bus_tempo.reset();
  if (bus.summary.found && plain_of(p, params::pid("bustempo")) >= 0.5 && bus.summary.tempo > 1.0f)
    bus.bus_tempo = static_cast<double>(bus.summary.tempo);

  const FollowValues own = read_follow_values(bus.positions, index);
  const float amount = static_cast<float>(plain_of(p, params::pid("busfollow")) / 100.0);
  // Called even without a lead, with the flag false, so that the state in `bus.follow` sees the
  // lead go as well as come. The amount is a fraction here: 75 percent arrives as 0.75.
  const FollowOutput out =
      follow_lead_values(bus.follow, backing && bus.summary.found, own, bus.summary.values, amount);
  for (std::size_t i = 0; i < kFollowKeyCount; ++i) {
    const auto pos = bus.positions[i];
    if (!out.set[i] || !pos || *pos >= index.size()) continue;
    // A frozen section copy keeps its values whatever the lead does.
    if (*pos < frozen.size() && frozen[*pos] != 0) continue;
    set_indexed_param(index, *pos, out.value[i], changed);
  }
}

// Without a lead only the tempo and the presence flag are written. The other lead fields keep
// whatever `in` held, so they mean something only while `lead_present` is true.
void bus_block_inputs(const VocalBus& bus, settings::BlockInputs& in) noexcept {
  in.lead_tempo = bus.bus_tempo;
  in.lead_present = bus.summary.found;
  if (!bus.summary.found) return;
  in.lead_level = bus.summary.level;
  in.lead_level2 = bus.summary.presence;
  in.lead_key = bus.summary.key;
  in.lead_notes = bus.summary.scale_notes;
}

void publish_peer_and_notes(Published& pub, const VocalBus& bus, const std::array<std::uint64_t, 2>& held) noexcept {
  pub.lead_number.store(bus.summary.found ? bus.summary.number : 0, kRelaxed);
  pub.held_notes[0].store(held[0], kRelaxed);
  pub.held_notes[1].store(held[1], kRelaxed);
}

void editor_closed_cleanup(settings::SettingsShared& shared, bool editor_open,
                           const analysis::CopyHistories& histories) noexcept {
  if (editor_open) return;
  // Loaded first so that the shared value is written only when there is something to clear, not in
  // every block with the editor closed.
  if (shared.lmatch_ref.load(kRelaxed) > 0.0f) shared.lmatch_ref.store(0.0f, kRelaxed);
  for (const auto& h : histories)
    if (h) h->active.store(0, kRelaxed);
}

// Writes only when the window's state changes, so a monitor value set elsewhere in between stays.
// `seen` starts at -1, which matches neither state, so the first call always stores.
void follow_editor_monitor(analysis::SharedAnalysis& a, bool editor_open, std::int8_t& seen) noexcept {
  const std::int8_t now = editor_open ? 1 : 0;
  if (now == seen) return;
  seen = now;
  a.monitor.store(now, kRelaxed);
}

void publish_engine_state(Published& pub, const engine::DspEngine& e, const modulation::ModRuntime& mod) noexcept {
  for (std::size_t v = 0; v < kHarmonyVoices; ++v) {
    const dsp::VoicePos& at = e.motion_positions[v];
    pub.voice_positions[v][0].store(at.x, kRelaxed);
    pub.voice_positions[v][1].store(at.y, kRelaxed);
    pub.voice_positions[v][2].store(at.z, kRelaxed);
  }
  // The doubles as the voice motion last moved them (their set places while no motion runs).
  for (std::size_t v = 0; v < kDoublerVoices; ++v) {
    const settings::DblVoice& d = e.voice_copy[v];
    // The doubles follow the harmony voices in the same array, hence the offset.
    auto& slot = pub.voice_positions[kHarmonyVoices + v];
    slot[0].store(d.pan, kRelaxed);
    slot[1].store(d.front, kRelaxed);
    slot[2].store(d.z, kRelaxed);
  }
  for (std::size_t i = 0; i < modulation::kModSourceCount; ++i) pub.mod_values[i].store(mod.values[i], kRelaxed);
  for (std::size_t i = 0; i < modulation::kLfoSlots; ++i) {
    // The phase counted from the last retrigger, brought into 0 up to but not including 1. A phase
    // of 2.25 with a retrigger at 2.5 gives -0.25, which becomes 0.75.
    double ph = mod.lfo_phase[i] - mod.lfo_retrig_phase[i];
    ph -= std::trunc(ph);
    if (ph < 0.0) ph += 1.0;
    if (!(ph < 1.0)) ph = 0.0;  // -0.0 + 1 rounding to 1, and NaN
    pub.lfo_phases[i].store(static_cast<float>(ph), kRelaxed);
  }
  for (std::size_t i = 0; i < modulation::kSeqSlots; ++i)
    pub.seq_phases[i].store(static_cast<float>(mod.seq_phase[i]), kRelaxed);
  // Without an arpeggiator the last published readings stay as they were.
  if (e.arp) {
    const engine::ArpReading r = engine::arp_reading(e);
    pub.arp_step.store(e.arp->state().last_step.value_or(-1), kRelaxed);
    pub.arp_sounding.store(static_cast<std::uint8_t>(std::clamp(r.sounding, 0, 255)), kRelaxed);
    for (std::size_t k = 0; k < kArpNotes; ++k)
      pub.arp_notes[k].store(k < r.notes.size() ? r.notes[k] : 0.0f, kRelaxed);
    pub.arp_gate.store(r.level, kRelaxed);
    pub.arp_voiced.store(e.arp->state().voicing, kRelaxed);
    pub.arp_input_peak.store(e.arp->state().input_peak, kRelaxed);
  }
}

void play_take_preview(Published& pub, float* left, float* right, std::uint32_t n) noexcept {
  if (pub.preview_playing.load(kRelaxed) == 0 || left == nullptr) return;
  RenderedTakeSlot& slot = pub.rendered_take;
  // The audio thread must not wait for a take being swapped in. If the lock is taken, this block
  // keeps its ordinary output and the position does not advance.
  std::shared_lock lock(slot.mutex(), std::try_to_lock);
  if (!lock.owns_lock() || slot.poisoned()) return;
  const RenderedTake* take = slot.take();
  if (take == nullptr) return;
  // Samples are interleaved left and right, so a frame is two of them.
  const std::uint64_t frames = take->samples.size() / 2;
  const std::uint64_t p = pub.preview_position.load(kRelaxed);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint64_t f = p + i;
    const bool inside = f < frames;
    left[i] = inside ? take->samples[2 * f] : 0.0f;
    if (right != nullptr) right[i] = inside ? take->samples[2 * f + 1] : 0.0f;
  }
  const std::uint64_t next = p + n;
  pub.preview_position.store(next, kRelaxed);
  // The end is checked once per block, after the samples are written. With 1000 frames, position
  // 900 and a block of 256, 100 frames sound, 156 are silent, and the position of 1156 stops the
  // preview.
  if (next >= frames || next >= pub.preview_end.load(kRelaxed)) pub.preview_playing.store(0, kRelaxed);
}

void publish_block_end(Published& pub, VocalBus& bus, const engine::DspEngine& e, const params::VocalParams& p,
                       const ParamIndex& index, double block_tempo, float sample_rate) noexcept {
  const engine::EngineMeters& m = e.meters;
  DisplayValues& d = pub.display;
  d.in_peak_l.store(m.in_peak_l, kRelaxed);
  d.in_peak_r.store(m.in_peak_r, kRelaxed);
  d.out_peak_l.store(m.out_peak_l, kRelaxed);
  d.out_peak_r.store(m.out_peak_r, kRelaxed);
  d.limiter_gr.store(m.limiter_gr, kRelaxed);
  d.clip_gr.store(m.clip_gr, kRelaxed);
  d.lufs_momentary.store(m.lufs_momentary, kRelaxed);
  d.lufs_short.store(m.lufs_short, kRelaxed);
  d.lufs_integrated.store(m.lufs_integrated, kRelaxed);
  d.rider_db.store(m.rider_db, kRelaxed);
  d.comp1_gr.store(m.comp1_gr, kRelaxed);
  d.comp2_gr.store(m.comp2_gr, kRelaxed);
  d.deess_gr.store(m.deess_gr, kRelaxed);
  d.breath_gr.store(m.breath_gr, kRelaxed);
  for (std::size_t b = 0; b < d.img_width.size(); ++b) d.img_width[b].store(m.img_width[b], kRelaxed);
  for (std::size_t i = 0; i < d.eq_dyn_db.size() && i < m.eq_dyn_db.size(); ++i)
    d.eq_dyn_db[i].store(m.eq_dyn_db[i], kRelaxed);
  for (std::size_t b = 0; b < d.mb_band_gr.size(); ++b) d.mb_band_gr[b].store(m.mb_gr[b], kRelaxed);
  // The gate's level reading is kept offset by 200, with 0 meaning nothing seen yet.
  d.gate_level.store(m.gate_level_max > 0.0f ? m.gate_level_max - 200.0f : -120.0f, kRelaxed);
  // The peak holds until the editor resets it; a NaN reading leaves it.
  if (m.in_raw_peak > d.held_peak.load(kRelaxed)) d.held_peak.store(m.in_raw_peak, kRelaxed);
  d.cpu_total.store(m.cpu_meters[0], kRelaxed);
  // `cpu_meters` holds the total first, then the sections, then the copies, so both loops depend
  // on the array sizes in `Published` matching that layout.
  for (std::size_t i = 0; i < pub.section_cpu.size(); ++i) pub.section_cpu[i].store(m.cpu_meters[1 + i], kRelaxed);
  for (std::size_t i = 0; i < pub.copy_cpu.size(); ++i)
    pub.copy_cpu[i].store(m.cpu_meters[1 + pub.section_cpu.size() + i], kRelaxed);

  pub.voiced.store(e.voiced ? 1 : 0, kRelaxed);
  pub.input_pitch.store(e.voice_pitch, kRelaxed);
  // The tuned note the TUNE section wrote into the scrolling history keeps its value between
  // frames; without a history the voice is shown untuned.
  pub.tuned_pitch.store(e.history ? e.history->chain[dsp::hist::kTunedNote] : e.voice_pitch, kRelaxed);
  pub.pitch_confidence.store(m.tune_confidence, kRelaxed);
  pub.auto_throw_active.store(e.athrow_active ? 1 : 0, kRelaxed);
  pub.step_back_db.store(e.output ? e.output->meters().bus_action_db : 0.0f, kRelaxed);

  const auto own = own_tempo(p);
  pub.display_tempo.store(own ? *own : static_cast<float>(block_tempo), kRelaxed);

  // The fallback rate keeps the millisecond conversions below from dividing by zero.
  const double fs = sample_rate > 0.0f ? static_cast<double>(sample_rate) : 48000.0;
  pub.latency_ms.store(static_cast<float>(static_cast<double>(engine::engine_latency(e)) / fs * 1000.0), kRelaxed);
  if (e.tune == nullptr) {
    pub.tuner_latency_ms.store(-1.0f, kRelaxed);
  } else {
    const float target = e.quality_mode == engine::EngineMode::tracking_no_tune
                             ? 0.0f
                             : static_cast<float>(static_cast<double>(e.tune_lookahead) / fs * 1000.0);
    // The -1 that stands for no tuner is lifted to 0 before smoothing. Each block closes 5 percent
    // of the gap: towards 20 ms the display goes 0, 1, 1.95. The pace therefore depends on the
    // block length.
    const float now = std::max(pub.tuner_latency_ms.load(kRelaxed), 0.0f);
    pub.tuner_latency_ms.store(now + 0.05f * (target - now), kRelaxed);
  }

  if (bus.registry_slot) {
    StatusUpdate u;
    // Read again here, after `vocal_bus_step` may have moved parameters, so the registry gets the
    // values now in force.
    u.values = read_follow_values(bus.positions, index);
    u.role = held_within(plain_of(p, params::pid("busrole")), 2.0);
    u.key = held_within(plain_of(p, params::pid("key")), 11.0);
    u.scale = held_within(plain_of(p, params::pid("scale")), 255.0);
    if (e.output) {
      u.level = e.output->meters().bus_level;
      u.presence = e.output->meters().bus_presence;
    }
    u.scale_notes = settings::scale_notes(p);
    u.tempo = own ? *own : 0.0f;
    instance_registry_update(*bus.registry_slot, u);
    pub.instance_number.store(instance_registry().slot(*bus.registry_slot).number.load(kRelaxed), kRelaxed);
    // Stored one higher than the index, so slot 0 shows as 1 and a held slot is never published as
    // 0.
    pub.registry_slot.store(static_cast<std::int32_t>(*bus.registry_slot) + 1, kRelaxed);
  }
  pub.restore_delay_ms.store(static_cast<float>(static_cast<double>(e.restore_latency) / fs * 1000.0), kRelaxed);
  if (e.output) {
    pub.auto_loud_db.store(e.output->auto_loud_db(), kRelaxed);
    pub.center_lean_db.store(e.output->balance().balance_db, kRelaxed);
    pub.center_correction_db.store(e.output->balance().correction_db, kRelaxed);
    pub.same_loudness_gain.store(e.output->meters().compare_gain, kRelaxed);
  }
}

}  // namespace kavo::core
