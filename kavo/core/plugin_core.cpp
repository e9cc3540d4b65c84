#include "kavo/core/plugin_core.h"

#include "kavo/core/passthrough.h"

#include "clap/sample_clean.h"

#include "kavo/analysis/publication.h"

#include "kavo/dsp/chain_order.h"
#include "kavo/presets/ab_records.h"
#include "records/record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>

namespace kavo::core {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A persisted field's JSON text read as T; nothing when the cell is poisoned or the text
// does not read (the cells only ever hold valid texts, so that is a poisoned cell).
template <class T>
std::optional<T> read_field(const VocalFields& fields, std::size_t copy, std::string_view key, bool main) {
  const FieldSet& set = main ? fields.main() : fields.copy(copy);
  const auto cell = set.cell(key);
  if (!cell || cell->poisoned()) return std::nullopt;
  const std::string text = cell->read();
  auto v = ct::records::read_json<T>(text);
  if (!v) return std::nullopt;
  return std::move(*v);
}

template <class T>
std::optional<T> read_main(const VocalFields& fields, std::string_view key) {
  return read_field<T>(fields, 0, key, true);
}

// Parameters read by identifier, at positions fixed when compiling.
bool param_on(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr && q->plain() >= 0.5;
}

double param_plain(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? q->plain() : 0.0;
}

void copy_channel(const float* in, float* out, std::uint32_t n) {
  if (in == nullptr || out == nullptr || in == out) return;
  std::memmove(out, in, sizeof(float) * n);
}

}  // namespace

bool PitchEditLists::operator==(const PitchEditLists& o) const {
  // Floats by IEEE equality: a NaN edit never equals itself, so such lists are rewritten.
  auto pairs_equal = [](const auto& a, const auto& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].first != b[i].first || !(a[i].second == b[i].second)) return false;
    }
    return true;
  };
  return pairs_equal(edits, o.edits) && pairs_equal(capture, o.capture) && pairs_equal(gains, o.gains) &&
         cuts == o.cuts && pairs_equal(fx, o.fx);
}

engine::EngineMode choose_quality_mode(const params::VocalParams& p, bool offline) {
  if (offline && param_on(p, params::pid("hqexp"))) return engine::EngineMode::studio;
  if (param_on(p, params::pid("track"))) {
    const bool tuning = param_on(p, params::pid("t_on")) || param_on(p, params::pid("h_on"));
    return tuning ? engine::EngineMode::tracking : engine::EngineMode::tracking_no_tune;
  }
  const double m = param_plain(p, params::pid("latmode"));
  return static_cast<engine::EngineMode>(std::clamp(m, 0.0, 2.0));
}

BlockPosition block_position(const clap_event_transport_t* t, double sample_rate, std::uint32_t offset) {
  BlockPosition b;
  if (t == nullptr) return b;
  if ((t->flags & CLAP_TRANSPORT_HAS_TEMPO) != 0 && std::isfinite(t->tempo) && t->tempo > 0.0) b.tempo = t->tempo;
  if ((t->flags & CLAP_TRANSPORT_IS_PLAYING) == 0) return b;
  if ((t->flags & CLAP_TRANSPORT_HAS_BEATS_TIMELINE) != 0) {
    b.beats = static_cast<double>(t->song_pos_beats) / static_cast<double>(CLAP_BEATTIME_FACTOR);
    b.known = true;
  } else if ((t->flags & CLAP_TRANSPORT_HAS_SECONDS_TIMELINE) != 0 && (t->flags & CLAP_TRANSPORT_HAS_TEMPO) != 0) {
    b.beats = static_cast<double>(t->song_pos_seconds) / static_cast<double>(CLAP_SECTIME_FACTOR) * b.tempo / 60.0;
    b.known = true;
  }
  if (b.known && offset > 0 && sample_rate > 0.0) b.beats += static_cast<double>(offset) / sample_rate * b.tempo / 60.0;
  if (!std::isfinite(b.beats)) {
    b.beats = 0.0;
    b.known = false;
  }
  return b;
}

PluginCore::PluginCore(std::shared_ptr<params::VocalParams> params, VocalFields& fields)
    : params_(std::move(params)), fields_(fields), shared_(new_core_shared()) {
  quick_positions_.fill(-1);
  reset_pickups(cc_pickup_);
}

// The slot goes back to the bus for the next instance.
PluginCore::~PluginCore() { release_registry_slot(bus_.registry_slot); }

std::optional<std::size_t> PluginCore::position_of(const std::string& id) const {
  const auto it = param_positions_.find(id);
  if (it == param_positions_.end()) return std::nullopt;
  return it->second;
}

void PluginCore::write_sync_maps() {
  auto sync_one = [&](std::size_t chain, bool main, std::size_t copy) {
    settings::SyncMap m = settings::kAllFree;
    if (auto list = read_field<std::vector<std::tuple<std::string, std::int32_t>>>(fields_, copy, "ms-sync", main)) {
      for (const auto& [key, division] : *list) {
        if (auto slot = settings::sync_slot_of(key)) m[*slot] = division;
      }
    }
    shared_->settings.set_sync_map(chain, m);
  };
  sync_one(0, true, 0);
  const std::size_t copies = std::min<std::size_t>(params_->copy_sets().size(), settings::kCopyCount);
  for (std::size_t i = 0; i < copies; ++i) sync_one(i + 1, false, i);
}

void PluginCore::restore_pitch_edits() {
  PitchEditLists now;
  auto pairs = [&](std::string_view key, auto& out) {
    using Out = std::remove_reference_t<decltype(out)>;
    using V = typename Out::value_type::second_type;
    if (auto l = read_main<std::vector<std::tuple<std::uint32_t, V>>>(fields_, key)) {
      for (const auto& [slot, v] : *l) out.emplace_back(slot, v);
    }
  };
  pairs("pitch-edits", now.edits);
  pairs("pitch-capture", now.capture);
  pairs("pitch-gains", now.gains);
  if (auto l = read_main<std::vector<std::uint32_t>>(fields_, "pitch-cuts")) now.cuts = *l;
  pairs("pitch-fx", now.fx);
  if (pitch_edit_cache_ && *pitch_edit_cache_ == now) return;

  auto& a = *shared_->analysis;
  constexpr std::size_t n = analysis::kTakeFrames;
  // Before the first restore nothing has written the tracks (only this and a running
  // engine do): they hold the record's start values, and rewriting them would only
  // cost a pass over a megabyte while the plug-in loads.
  if (pitch_edit_cache_) {
    for (std::size_t i = 0; i < n; ++i) {
      a.take_pitch_offset[i].store(kNaN, std::memory_order_relaxed);
      a.take_pitch[i].store(0.0f, std::memory_order_relaxed);
      a.take_level_edit[i].store(kNaN, std::memory_order_relaxed);
      a.take_breaks[i].store(0, std::memory_order_relaxed);
      a.take_word_fx[i].store(0, std::memory_order_relaxed);
    }
  }
  for (const auto& [slot, v] : now.edits)
    if (slot < n) a.take_pitch_offset[slot].store(v, std::memory_order_relaxed);
  for (const auto& [slot, v] : now.capture)
    if (slot < n) a.take_pitch[slot].store(v, std::memory_order_relaxed);
  for (const auto& [slot, v] : now.gains)
    if (slot < n) a.take_level_edit[slot].store(v, std::memory_order_relaxed);
  for (std::uint32_t slot : now.cuts)
    if (slot < n) a.take_breaks[slot].store(1, std::memory_order_relaxed);
  for (const auto& [slot, code] : now.fx)
    if (slot < n) a.take_word_fx[slot].store(code, std::memory_order_relaxed);
  pitch_edit_cache_ = std::move(now);
}

void PluginCore::prepare_engine(engine::DspEngine& e) {
  for (std::size_t j = 0; j < e.copies.size(); ++j) {
    if (!e.copies[j]) continue;
    e.copies[j]->copy_history_link = j < shared_->copy_histories.size() ? shared_->copy_histories[j] : nullptr;
  }
  // RESTORE's frame delay and the linear-phase EQ are part of the latency from the first
  // block on, so they are set up before the latency is reported.
  const bool restore_on = e.quality_mode <= engine::EngineMode::ultra_low &&
                          (param_on(*params_, params::pid("rnoise")) || param_on(*params_, params::pid("rroom")));
  std::size_t restore_delay = 0;
  if (restore_on) {
    const std::size_t frame = param_on(*params_, params::pid("rfast")) ? e.restore_size / 2 : e.restore_size;
    restore_delay = frame > 1 ? frame - 1 : 0;
  }
  if (restore_delay != e.restore_latency) {
    if (restore_delay != 0 && e.restore) e.restore->reset(param_on(*params_, params::pid("rfast")));
    e.restore_latency = restore_delay;
  }
  const bool lineq = e.quality_mode < engine::EngineMode::tracking && param_on(*params_, params::pid("eqlin"));
  // The EQ section clears its own linear-phase buffers when its first block switches.
  e.lineq_active = lineq;
  // The oversampled stages and the arpeggiator's look-ahead would otherwise enter the
  // latency only with the first block. A latency that changes right after activation
  // makes the host restart the plug-in, whose new engine starts without them again:
  // the instance would be restarted after every first block, forever.
  settings::block_settings(settings::BlockInputs{}, *params_, &fields_.main().settings_fields(), shared_->settings,
                           settings_read_, block_settings_);
  e.tone_4x = block_settings_.tone.os_tone == 3;
  e.fx_4x = block_settings_.fx.os_fx == 3;
  const std::size_t arp_delay = block_settings_.arp.on && e.arp_compensate ? e.arp_lookahead : 0;
  if (arp_delay != e.arp_latency) {
    if (e.arp) e.arp->restart();
    e.arp_latency = arp_delay;
  }
  std::vector<std::uint8_t> order;
  if (auto o = read_main<std::vector<std::uint8_t>>(fields_, "chain-order")) order = std::move(*o);
  engine::engine_set_chain_order(e, order.data(), order.size());
  shared_->settings.set_order(e.order);
}

void PluginCore::top_up_macros() {
  const auto cell = fields_.main().cell("macros");
  if (!cell || cell->poisoned()) return;
  cell->edit([](std::string& text) {
    auto list = ct::records::read_json<std::vector<presets::MacroDef>>(text);
    if (!list || list->size() >= presets::kMacroCount) return;
    presets::top_up_macros(*list);
    text = ct::records::to_compact(*list);
  });
}

void PluginCore::rebuild_midi_map() {
  auto text_of = [&](std::string_view key) -> std::optional<std::string> {
    const auto cell = fields_.main().cell(key);
    if (!cell || cell->poisoned()) return std::nullopt;
    return cell->read();
  };
  const auto map = text_of("midi-map");
  const auto opts = text_of("midi-map-opts");
  const auto takeover = text_of("midi-takeover");
  // Built here and taken over by the audio thread at its next block, so a controller
  // message never meets a half-built table and the takeover memory has one writer.
  pending_links_.post(build_midi_links(
      param_index_, {map ? &*map : nullptr, opts ? &*opts : nullptr, takeover ? &*takeover : nullptr}));
  shared_->midi.learn_target.store(-1, std::memory_order_relaxed);
}

std::uint32_t PluginCore::activate(double sample_rate, std::uint32_t max_frames, bool offline,
                                   std::uint32_t main_in_channels, const ctclap::ParamMap* host_rows) {
  if (auto cell = fields_.main().cell("ui-scale"); cell && !cell->poisoned()) cell->write("0.9");

  param_index_.clear();
  if (host_rows != nullptr) {
    param_index_.reserve(host_rows->size());
    for (const auto& row : *host_rows) param_index_.push_back({row.id, row.param});
  } else {
    for (auto& row : params_->param_map()) param_index_.push_back({std::move(row.id), row.param});
  }
  write_sync_maps();
  quick_positions_ = find_quick_positions(param_index_);
  param_positions_.clear();
  for (std::size_t i = 0; i < param_index_.size(); ++i) param_positions_.emplace(param_index_[i].id, i);
  gesture_links_ = link_gestures(param_positions_);
  prepare_scene_steps();
  prepare_vocal_bus(bus_, param_positions_);
  arp_latch_ = params_->find("arplat");
  instant_layout_ = params_->find("midiinst");

  offline_ = offline;
  shared_->offline.store(offline ? 1 : 0, std::memory_order_relaxed);
  last_scene_ = static_cast<std::int32_t>(param_plain(*params_, params::pid("scene")));
  for (auto& s : scratch_) s.assign(max_frames, 0.0f);
  restore_pitch_edits();

  const float fs = static_cast<float>(sample_rate);
  const engine::EngineMode mode = choose_quality_mode(*params_, offline_);
  auto built = engine::new_engine(mode, 0, fs);
  if (built) {
    prepare_engine(*built);
    latency_ = static_cast<std::uint32_t>(engine::engine_latency(*built));
    engine_ = std::move(*built);
    engine_fresh_ = true;
  } else {
    // A rate the chain cannot run at: the instance passes its input through.
    engine_.reset();
    latency_ = 0;
  }
  top_up_macros();

  sample_rate_ = fs;
  mod_runtime_.sample_rate = fs;
  last_mod_counter_ = std::numeric_limits<std::uint32_t>::max();
  input_is_mono_ = main_in_channels == 1;
  // A reloaded project drives its learned controllers from the first block, not only
  // once the editor has been opened. No block runs during activation: take them at once.
  rebuild_midi_map();
  pending_links_.take(shared_->midi, cc_pickup_);
  return latency_;
}

void PluginCore::reset() {
  // A freshly built engine has nothing to forget: rebuilding it would only cost another
  // engine's allocation (the framework resets right after every activation) and lose
  // what `prepare_engine` set up.
  if (engine_ && !engine_fresh_) engine::reset(*engine_);
}

void PluginCore::note_param_change(void* ctx, std::size_t position) {
  auto* self = static_cast<PluginCore*>(ctx);
  if (self->current_block_ == nullptr || position >= self->param_index_.size()) return;
  self->current_block_->send_param_value(*self->param_index_[position].param);
}

void PluginCore::read_input_events(const ctclap::ProcessBlock& block) {
  InputContext ctx{notes_,       mod_runtime_.midi, shared_->midi,
                   param_index_, cc_pickup_,        quick_positions_,
                   arp_latch_,   instant_layout_,   {&PluginCore::note_param_change, this}};
  for (std::uint32_t i = block.event_begin; i < block.event_end; ++i) {
    const clap_event_header_t* ev = block.event(i);
    if (ev == nullptr || ctclap::ProcessBlock::is_param_event(ev)) continue;
    if (auto in = decode_input_event(ev)) handle_input_event(ctx, *in);
  }
}

void PluginCore::tell_latency(const LatencyReport& report, std::uint32_t latency) {
  if (report.fn != nullptr) report.fn(report.ctx, latency);
}

void PluginCore::follow_quality_mode(const LatencyReport& report) {
  // A changed mode rebuilds the engine here (one of the few places the audio thread
  // allocates), so the new mode is heard from this very block on.
  if (!engine_) return;
  const engine::EngineMode mode = choose_quality_mode(*params_, offline_);
  if (engine_->quality_mode == mode) return;
  if (auto built = engine::new_engine(mode, 0, sample_rate_)) {
    prepare_engine(*built);
    latency_ = static_cast<std::uint32_t>(engine::engine_latency(*built));
    tell_latency(report, latency_);
    engine_ = std::move(*built);
    engine_fresh_ = true;
  }
}

void PluginCore::silence_stems(const ctclap::ProcessBlock& block) {
  // Stems start silent; only what the engine writes reaches them.
  for (std::size_t o = 1; o < block.outputs.size(); ++o) {
    for (std::uint32_t c = 0; c < block.outputs[o].channel_count; ++c) {
      if (float* d = block.outputs[o].channel(c)) std::fill_n(d, block.frames, 0.0f);
    }
  }
}

PluginCore::MainChannels PluginCore::load_main_output(const ctclap::ProcessBlock& block) {
  // The main output holds the main input from here on; the engine works in place.
  const std::uint32_t n = block.frames;
  const ctclap::AudioBus* in = block.inputs.empty() ? nullptr : &block.inputs[0];
  const ctclap::AudioBus* out = block.outputs.empty() ? nullptr : &block.outputs[0];
  MainChannels m;
  m.left = out != nullptr ? out->channel(0) : nullptr;
  m.right = out != nullptr ? out->channel(1) : nullptr;
  const float* in_l = in != nullptr ? in->channel(0) : nullptr;
  const float* in_r = in != nullptr ? in->channel(1) : nullptr;
  if (in_r == nullptr) in_r = in_l;
  for (float* d : {m.left, m.right}) {
    if (d == nullptr) continue;
    const float* src = d == m.left ? in_l : in_r;
    if (src == nullptr) {
      std::fill_n(d, n, 0.0f);
    } else {
      copy_channel(src, d, n);
    }
  }
  return m;
}

void PluginCore::take_block_input(const ctclap::ProcessBlock& block) {
  // Notes and controllers of the block go through the newest MIDI links.
  pending_links_.take(shared_->midi, cc_pickup_);
  current_block_ = &block;
  read_input_events(block);
  current_block_ = nullptr;
}

void PluginCore::build_block_settings(const BlockPosition& pos) {
  settings::BlockInputs bi;
  bi.host_tempo = pos.tempo;
  bi.best_quality = offline_ && param_on(*params_, params::pid("hqexp"));
  bi.tune_held = {notes_.held[0], notes_.held[1]};
  // Without the latch the arpeggiator plays what is held, and the latch memory follows
  // it so that switching the latch on keeps what was held at that moment.
  if (!param_on(*params_, params::pid("arplat"))) notes_.latched = notes_.held;
  bi.arp_held = {notes_.latched[0], notes_.latched[1]};
  bi.played = notes_.order;
  bi.played_n = notes_.count;
  bi.capture_on = shared_->capture_request.load(std::memory_order_relaxed) != 0;
  bi.stage_timing = shared_->cpu_probe.load(std::memory_order_relaxed) != 0;
  bus_block_inputs(bus_, bi);
  block_inputs_ = bi;
  // The editor's HOLD = BYPASS buttons reach the sections through the compare bits: the
  // multiband's held bit (1) is compare bit 0, the imager's (4) compare bit 1.
  const unsigned held = shared_->held_bypass.load(std::memory_order_relaxed);
  shared_->settings.compare.store(static_cast<std::uint8_t>((held & 1u) | ((held & 4u) != 0 ? 2u : 0u)),
                                  std::memory_order_relaxed);
  settings::block_settings(bi, *params_, &fields_.main().settings_fields(), shared_->settings, settings_read_,
                           block_settings_);
}

std::optional<engine::Sidechain> PluginCore::take_sidechain(const ctclap::ProcessBlock& block) {
  // Through the scratch buffers, so a mono sidechain feeds both sides; a block longer
  // than the scratch runs without sidechain rather than allocate.
  const std::uint32_t n = block.frames;
  if (block.inputs.size() <= 1 || n > scratch_[0].size()) return std::nullopt;
  const ctclap::AudioBus& sc = block.inputs[1];
  const float* sc_l = sc.channel(0);
  const float* sc_r = sc.channel_count >= 2 ? sc.channel(1) : sc_l;
  if (sc_l == nullptr || sc_r == nullptr) return std::nullopt;
  std::copy_n(sc_l, n, scratch_[0].data());
  std::copy_n(sc_r, n, scratch_[1].data());
  return engine::Sidechain{scratch_[0].data(), scratch_[1].data()};
}

void PluginCore::copy_stems(const ctclap::ProcessBlock& block, std::uint32_t offset, std::uint32_t count) const {
  // Auxiliary output k carries stem k ("Harmony 1" to "Harmony 7", "Kavo Arp"); a
  // channel the host left unconnected is skipped.
  const auto& stems = *engine_->stems;
  const std::size_t last = stems.size() - 1;
  for (std::size_t k = 0; k + 1 < block.outputs.size(); ++k) {
    const ctclap::AudioBus& bus = block.outputs[k + 1];
    for (std::uint32_t c = 0; c < bus.channel_count && c < 2; ++c) {
      float* d = bus.channel(c);
      if (d == nullptr || offset >= block.frames) continue;
      const std::size_t len = std::min<std::size_t>({count, engine::kMaxPiece, block.frames - offset});
      if (k < sections::kStemCount) {
        // Cleaned on the way, so that the stems need no pass of their own at the block's end;
        // a silent stem (most are, most of the time) leaves the silence `silence_stems` wrote.
        ctclap::copy_normal_unless_silent(stems[std::min(2 * k + c, last)].data(), d + offset,
                                          static_cast<std::uint32_t>(len));
      } else {
        std::fill_n(d + offset, len, 0.0f);
      }
    }
  }
}

void PluginCore::run_engine(const ctclap::ProcessBlock& block, const MainChannels& main, std::uint32_t n,
                            const std::optional<engine::Sidechain>& sidechain, const BlockPosition& pos) {
  engine::DspEngine& e = *engine_;
  engine_fresh_ = false;
  // The mono layout feeds its single input to both sides.
  if (input_is_mono_ && main.right != nullptr) std::copy_n(main.left, n, main.right);
  const std::uint64_t first_sample = samples_run_;
  samples_run_ += n;
  // The engine holds the stems of one piece of at most kMaxPiece samples, so with stem
  // outputs the block runs piece by piece, as the engine itself would cut it.
  e.stems_wanted = block.outputs.size() > 1 && e.stems != nullptr;
  if (!route_table_.routes.empty()) {
    run_chunked(block, main, n, sidechain, pos, first_sample);
    return;
  }
  give_copy_settings(pos.tempo);
  // A host that connected one output channel still gets the processed left side.
  float* right = main.right;
  if (right == nullptr) {
    if (scratch_[1].size() < n) return;
    right = scratch_[1].data();
    std::copy_n(main.left, n, right);
  }
  const bool with_sidechain = main.right != nullptr && sidechain.has_value();
  const std::uint32_t piece = e.stems_wanted ? static_cast<std::uint32_t>(engine::kMaxPiece) : std::max(n, 1u);
  for (std::uint32_t off = 0; off < n; off += piece) {
    const std::uint32_t len = std::min(piece, n - off);
    std::optional<engine::Sidechain> sc;
    if (with_sidechain) sc = engine::Sidechain{sidechain->left + off, sidechain->right + off};
    const double beat =
        pos.known ? pos.beats + static_cast<double>(off) * pos.tempo / 60.0 / static_cast<double>(sample_rate_)
                  : pos.beats;
    engine::engine_process(e, main.left + off, right + off, len, sc, pos.tempo, beat, block_settings_, pos.known,
                           shared_->analysis.get());
    if (e.stems_wanted) copy_stems(block, off, len);
  }
}

void PluginCore::give_copy_settings(double host_tempo) {
  engine::DspEngine& e = *engine_;
  settings::CopyInputs ci;
  ci.held = copy_layout_cache_.held;
  ci.sets = settings::copy_set_pointers(*params_);
  for (std::size_t i = 0; i < ci.fields.size(); ++i) ci.fields[i] = &fields_.copy(i).settings_fields();
  ci.shared = &shared_->settings;
  ci.host_tempo = host_tempo;
  ci.lead_tempo = bus_.bus_tempo;
  // Straight into the engine: the four settings records are large to copy every block.
  settings::copy_block_settings(ci, block_settings_, e.copy_settings);
  e.copy_places = copy_layout_cache_.places;
}

void PluginCore::clean_outputs(const ctclap::ProcessBlock& block) {
  // Whatever a section leaves behind, the host gets clean samples: no denormal tails
  // that cost the next plug-in time, nothing non-finite. The other buses hold only the
  // silence `silence_stems` wrote and the stems `copy_stems` cleaned as it copied them.
  if (!block.outputs.empty()) {
    const auto& bus = block.outputs[0];
    for (std::uint32_t c = 0; c < bus.channel_count; ++c) {
      if (float* d = bus.channel(c)) copy_clean(d, d, block.frames);
    }
  }
  block.outputs_finite = true;
}

void PluginCore::queue_note_output(std::uint32_t n) {
  send_note_output(note_output_, read_note_output_inputs(*params_, *engine_, n, sample_rate_),
                   {shared_->midi, param_index_, quick_positions_}, output_events_);
}

void PluginCore::follow_latency(const LatencyReport& report) {
  // Sections that switch their delay on or off change the latency mid-stream.
  const auto now = static_cast<std::uint32_t>(engine::engine_latency(*engine_));
  if (now == latency_) return;
  latency_ = now;
  tell_latency(report, latency_);
}

BlockStatus PluginCore::block_status() const {
  // FREEZE holds the voice as an endless pad; otherwise ten seconds of tail, so a
  // reverb or delay tail rings out after the input stops.
  if (block_settings_.reverb.freeze) return {true, 0};
  const double tail = std::clamp(std::trunc(10.0 * static_cast<double>(sample_rate_)), 0.0, 4294967295.0);
  const std::uint64_t total = static_cast<std::uint64_t>(tail) + latency_;
  return {false, static_cast<std::uint32_t>(std::min<std::uint64_t>(total, 0xFFFFFFFFu))};
}

BlockStatus PluginCore::process(const ctclap::ProcessBlock& block, void (*report_latency_fn)(void*, std::uint32_t),
                                void* report_ctx) {
  const LatencyReport report{report_latency_fn, report_ctx};
  const std::uint32_t n = block.frames;

  follow_quality_mode(report);
  silence_stems(block);
  const MainChannels main = load_main_output(block);

  // Not activated yet: the input passes through.
  if (!engine_ || main.left == nullptr) return {};

  if (analysis::take_loudness_reset(*shared_->analysis)) engine::engine_reset_integrated_loudness(*engine_);
  take_block_input(block);
  macro_baselines_.take(gestures_.last_macro_values);
  run_gestures(block);

  Published& pub = shared_->published;
  const BlockPosition pos = block_position(block.transport(), sample_rate_, block.offset);
  watch_solo(solo_watch_, shared_->solo_mask, shared_->editor_heartbeat, n, sample_rate_);
  shared_->host_tempo.store(static_cast<float>(pos.tempo), std::memory_order_relaxed);
  pub.tempo.store(static_cast<float>(pos.tempo), std::memory_order_relaxed);
  run_scene_steps(block, pos);
  publish_morph_position(pub, pad_position_);
  // The vocal bus joins here, before the settings are read.
  current_block_ = &block;
  vocal_bus_step(bus_, *params_, param_index_, frozen_mask_, {&PluginCore::note_param_change, this});
  current_block_ = nullptr;
  refresh_routes(n);
  const bool editor_open = shared_->editor_open.load(std::memory_order_relaxed) != 0;
  // Before the settings, so a compare nobody can end is not applied for even one block.
  editor_closed_cleanup(shared_->settings, editor_open, shared_->copy_histories);
  build_block_settings(pos);
  // The section copies come from the cached layout, so the audio thread never waits for
  // the editor's lock on it: a busy field keeps last block's layout.
  refresh_copy_layout(fields_.main().copy_layout_fields(), copy_layout_cache_);
  engine_->copy_options = copy_layout_cache_.options;
  engine_->safe = shared_->safe.load(std::memory_order_relaxed) != 0;
  publish_peer_and_notes(pub, bus_, notes_.held);
  follow_editor_monitor(*shared_->analysis, editor_open, monitor_seen_);
  // A copy's history is wanted only while the editor watches.
  if (!analysis::monitored(shared_->analysis.get()))
    for (const auto& h : shared_->copy_histories)
      if (h) h->active.store(0, std::memory_order_relaxed);

  const std::optional<engine::Sidechain> sidechain = take_sidechain(block);
  run_engine(block, main, n, sidechain, pos);
  publish_engine_state(pub, *engine_, mod_runtime_);

  // The block's notes and controller messages reach the host sorted by time.
  queue_note_output(n);
  output_events_.flush(block);
  play_take_preview(pub, main.left, main.right, n);
  publish_block_end(pub, bus_, *engine_, *params_, param_index_, pos.tempo, sample_rate_);
  // The level a same-loudness compare started now takes as its reference.
  const float compare_power = engine_->meters.compare_power;
  shared_->settings.lmatch_now.store(std::isfinite(compare_power) ? compare_power : 0.0f, std::memory_order_relaxed);

  clean_outputs(block);
  follow_latency(report);
  return block_status();
}

}  // namespace kavo::core
