#include "kavo/core/snapshot.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "kavo/dsp/timing.h"
#include "kavo/params/ids.h"
#include "kavo/params/labels.h"
#include "kavo/settings/fields.h"

namespace kavo::settings {

namespace {

using params::Group;
using params::pid;
using params::VocalParams;

// A parameter set read by position. Missing rows read as 0.
class Reader {
 public:
  explicit Reader(const VocalParams& p) : p_(p) {}

  double raw(std::size_t idx) const {
    const ctclap::Param* q = p_.param(idx);
    return q != nullptr ? ctclap::modulated_plain_of(*q) : 0.0;
  }
  float f(std::size_t idx) const { return static_cast<float>(raw(idx)); }
  float pct(std::size_t idx) const { return f(idx) / 100.0f; }
  bool b(std::size_t idx) const { return raw(idx) >= 0.5; }
  std::int32_t i(std::size_t idx) const {
    const double v = raw(idx);
    if (!(v > -2147483648.0)) return v > 0.0 ? 2147483647 : -2147483647 - 1;
    if (v >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(std::lround(v));
  }
  // The integer widened with its sign.
  Index index(std::size_t idx) const { return static_cast<Index>(static_cast<std::int64_t>(i(idx))); }
  Index index_pos(std::size_t idx) const { return static_cast<Index>(std::max(0, i(idx))); }
  std::int32_t clamped(std::size_t idx, std::int32_t lo, std::int32_t hi) const { return std::clamp(i(idx), lo, hi); }
  std::uint8_t byte(std::size_t idx, std::int32_t lo, std::int32_t hi) const {
    return static_cast<std::uint8_t>(clamped(idx, lo, hi));
  }

 private:
  const VocalParams& p_;
};

// ---- reading through the binding table ------------------------------------------------------

using fields::E;
using fields::Read;

template <class T>
inline void read_value(const Reader& r, std::size_t idx, fields::Rule rule, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = r.b(idx);
  } else if constexpr (std::is_same_v<T, float>) {
    out = rule.read == Read::Percent ? r.pct(idx) : r.f(idx);
  } else if constexpr (std::is_same_v<T, double>) {
    out = r.raw(idx);
  } else if constexpr (std::is_same_v<T, Index>) {
    if (rule.read == Read::Index)
      out = r.index(idx);
    else if (rule.read == Read::IndexPos)
      out = r.index_pos(idx);
    else
      out = static_cast<Index>(r.clamped(idx, rule.lo, rule.hi));
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    out = r.byte(idx, rule.lo, rule.hi);
  } else {
    static_assert(std::is_same_v<T, std::int32_t>);
    out = rule.read == Read::Int ? r.i(idx) : r.clamped(idx, rule.lo, rule.hi);
  }
}

template <class Rec>
void read_record(const Reader& r, std::size_t k, Rec& rec);

// The scalars a rule can read a parameter into; the fields of any other type are all
// derived or zeroed (the tables are checked for that).
template <class V>
inline constexpr bool kReadable =
    std::is_same_v<V, bool> || std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, Index> ||
    std::is_same_v<V, std::uint8_t> || std::is_same_v<V, std::int32_t>;

// One row of a record's table, for element `k` of the record's array (0 when it is none).
// The rows are constants where the table calls this, so once inlined each compiles to the
// one read it needs, as if written out by hand.
template <class Rec, class T, class Mid>
[[gnu::always_inline]] inline void read_field(const Reader& r, std::size_t k, Rec& rec,
                                              const fields::Field<Rec, T, Mid>& f) {
  T& m = f.of(rec);
  if (f.rule.read == Read::Derived) return;
  if (f.rule.read == Read::Zero) {
    m = T{};
    return;
  }
  if constexpr (fields::Tabled<T>) {
    read_record(r, 0, m);
  } else if constexpr (!std::is_void_v<typename fields::ArrayOf<T>::Element>) {
    using U = typename fields::ArrayOf<T>::Element;
    for (std::size_t j = 0; j < m.size(); ++j) {
      if constexpr (fields::Tabled<U>)
        read_record(r, j, m[j]);
      else if constexpr (kReadable<U>)
        read_value(r, f.src.at(j), f.rule, m[j]);
    }
  } else if constexpr (kReadable<T>) {
    read_value(r, f.src.at(k), f.rule, m);
  }
}

// The visitor of a record's rows. It holds the reader and the element by value, so that
// they stay in registers across the reads of a whole table.
template <class Rec>
struct RowReader {
  Reader r;
  std::size_t k;
  Rec& rec;
  template <class T, class Mid>
  [[gnu::always_inline]] void operator()(const fields::Field<Rec, T, Mid>& f) const {
    read_field(r, k, rec, f);
  }
};

// Every field of a record with a table, as element `k` of its array (0 when it is none).
// Derived fields are left to their rules.
template <class Rec>
void read_record(const Reader& r, std::size_t k, Rec& rec) {
  fields::Table<Rec>::each(RowReader<Rec>{r, k, rec});
}

float nan_safe_upper(float upper, float lower) {
  const float l = 1.25f * lower;
  if (std::isnan(l)) return upper;
  return std::max(upper, l);
}

float behind_of(bool back, float fb) {
  if (back) return 1.0f;
  return std::clamp(0.5f - std::clamp(fb, -100.0f, 100.0f) / 200.0f, 0.0f, 1.0f);
}
float front_of(bool back, float fb) { return back ? -1.0f : fb / 100.0f; }

float harm_lead_gain(float db) {
  if (!(db > -59.9f)) return 0.0f;
  if (db == 0.0f) return 1.0f;
  return std::exp(db * 0.115129255f);
}

float voice_level(float db) {
  if (!(db > -39.9f)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

// Perform pads 1..8 as they sound before any stored pad configuration.
void builtin_pads(std::array<PadFx, 8>& pads) {
  const float quarter = dsp::division_from_name("1/4");
  const float sixteenth = dsp::division_from_name("1/16");
  pads = {{
      {0, quarter, 0.6f, 0.8f, 1.0f},
      {1, 0.92f, 0.35f, 0.9f, 1.0f},
      {2, sixteenth, 0.15f, 0.0f, 1.0f},
      {3, 0.22f, 0.08f, 0.0f, 1.0f},
      {4, 0.62f, 0.82f, 0.55f, 1.0f},
      {5, 0.62f, 0.35f, 0.5f, 1.0f},
      {6, 1.0f, 0.0f, 0.0f, 1.0f},
      {7, 0.45f, 0.85f, 0.0f, 1.0f},
  }};
}

std::uint32_t place_off_bits(const SettingsFields* fields) {
  std::uint32_t bits = 0;
  if (fields != nullptr) fields->place_off.try_visit([&bits](std::uint32_t v) { bits = v; });
  return bits;
}

// Placement parameters per slot; slots 3 (tune) and 12 (pitch editor) have none.
constexpr std::size_t kNoPlace = params::own_count;
constexpr std::array<std::size_t, 14> pan_ids = {pid("pncl"), pid("pneq"), pid("pndy"), kNoPlace,    pid("pnto"),
                                                 pid("pnfx"), pid("pnrk"), pid("pndb"), pid("pndl"), pid("pnrv"),
                                                 pid("pnim"), pid("pnhm"), kNoPlace,    pid("pnar")};
constexpr std::array<std::size_t, 14> width_ids = {pid("wdcl"), pid("wdeq"), pid("wddy"), kNoPlace,    pid("wdto"),
                                                   pid("wdfx"), pid("wdrk"), pid("wddb"), pid("wddl"), pid("wdrv"),
                                                   pid("wdim"), pid("wdhm"), kNoPlace,    pid("wdar")};

// The field a sync slot drives.
float* slot_field(Settings& s, std::size_t slot) {
  switch (slot) {
    case 0:
      return &s.reverb.rev_pre;
    case 1:
      return &s.reverb.rev_layers[0].pre_ms;
    case 2:
      return &s.reverb.rev_layers[1].pre_ms;
    case 3:
    case 4:
    case 5:
    case 6:
      return &s.harm_delay_ms[slot - 3];
    case 7:
    case 8:
    case 9:
    case 10:
      return &s.doubler.dbl_voices[slot - 7].delay_ms;
    case 11:
      return &s.dynamics.comp_attack;
    case 12:
      return &s.dynamics.comp_release;
    case 13:
      return &s.dynamics.comp2_attack;
    case 14:
      return &s.dynamics.comp2_release;
    case 15:
      return &s.dynamics.mb_attack;
    case 16:
      return &s.dynamics.mb_release;
    case 17:
      return &s.lim_release;
    case 18:
      return &s.cleanup.gate_release;
    case 19:
      return &s.tune.vib_delay;
    case 20:
      return &s.tune.transition;
    default:
      return nullptr;
  }
}

double clamp_tempo(double bpm) {
  if (std::isnan(bpm)) return 120.0;
  return std::clamp(bpm, kMinTempo, kMaxTempo);
}

}  // namespace

const std::array<SyncDivision, kSyncDivisionCount> kSyncDivisions = {{
    {"1/128", 1.0 / 32.0}, {"1/64T", 1.0 / 24.0}, {"1/64", 1.0 / 16.0},  {"1/32T", 1.0 / 12.0}, {"1/64D", 3.0 / 32.0},
    {"1/32", 1.0 / 8.0},   {"1/16T", 1.0 / 6.0},  {"1/32D", 3.0 / 16.0}, {"1/16", 1.0 / 4.0},   {"1/8T", 1.0 / 3.0},
    {"1/16D", 3.0 / 8.0},  {"1/8", 1.0 / 2.0},    {"1/4T", 2.0 / 3.0},   {"1/8D", 3.0 / 4.0},   {"1/4", 1.0},
    {"1/2T", 4.0 / 3.0},   {"1/4D", 3.0 / 2.0},   {"1/2", 2.0},          {"1/2D", 3.0},         {"1 Bar", 4.0},
    {"2 Bars", 8.0},       {"4 Bars", 16.0},
}};

const std::array<SyncSlot, kSyncSlotCount> kSyncSlots = {{
    {"rpre", 0.0f, 200.0f},    {"rbp", 0.0f, 200.0f},    {"rcp", 0.0f, 200.0f},    {"hdel_1", 0.0f, 250.0f},
    {"hdel_2", 0.0f, 250.0f},  {"hdel_3", 0.0f, 250.0f}, {"hdel_4", 0.0f, 250.0f}, {"vdel_1", 0.0f, 100.0f},
    {"vdel_2", 0.0f, 100.0f},  {"vdel_3", 0.0f, 100.0f}, {"vdel_4", 0.0f, 100.0f}, {"atk", 0.1f, 100.0f},
    {"rel", 10.0f, 1000.0f},   {"atk2", 0.1f, 100.0f},   {"rel2", 10.0f, 1000.0f}, {"mbatk", 0.5f, 100.0f},
    {"mbrel", 20.0f, 1000.0f}, {"lrel", 5.0f, 500.0f},   {"grel", 10.0f, 1000.0f}, {"vibdl", 0.0f, 1500.0f},
    {"trans", 0.0f, 500.0f},
}};

std::optional<std::size_t> sync_slot_of(std::string_view key) noexcept {
  for (std::size_t k = 0; k < kSyncSlots.size(); ++k)
    if (kSyncSlots[k].key == key) return k;
  return std::nullopt;
}

float synced_time_ms(std::size_t slot, std::int32_t entry, double bpm) noexcept {
  if (slot >= kSyncSlotCount) return 0.0f;
  const float tempo = static_cast<float>(clamp_tempo(bpm));
  const std::size_t d = static_cast<std::size_t>(std::clamp(entry, 0, 20));
  const float t = static_cast<float>(kSyncDivisions[d].beats) * 60000.0f / tempo;
  return std::min(std::max(t, kSyncSlots[slot].floor_ms), kSyncSlots[slot].cap_ms);
}

// ---- shared block --------------------------------------------------------------------------

SettingsShared::SettingsShared() {
  for (auto& m : sync_maps)
    for (auto& e : m) e.store(-1, std::memory_order_relaxed);
  set_order(dsp::kStandardChainOrder);
}

SyncMap SettingsShared::sync_map(std::size_t chain) const noexcept {
  SyncMap m = kAllFree;
  if (chain >= sync_maps.size()) return m;
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) m[k] = sync_maps[chain][k].load(std::memory_order_relaxed);
  return m;
}

void SettingsShared::set_sync_map(std::size_t chain, const SyncMap& m) noexcept {
  if (chain >= sync_maps.size()) return;
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) sync_maps[chain][k].store(m[k], std::memory_order_relaxed);
}

dsp::ChainOrder SettingsShared::order() const noexcept {
  dsp::ChainOrder o{};
  for (std::size_t k = 0; k < o.size(); ++k) o[k] = chain_order[k].load(std::memory_order_relaxed);
  return o;
}

void SettingsShared::set_order(const dsp::ChainOrder& o) noexcept {
  for (std::size_t k = 0; k < o.size(); ++k) chain_order[k].store(o[k], std::memory_order_relaxed);
}

std::array<const params::VocalParams*, kCopyCount> copy_set_pointers(const params::VocalParams& main) noexcept {
  std::array<const params::VocalParams*, kCopyCount> out{};
  const auto& sets = main.copy_sets();
  for (std::size_t k = 0; k < out.size() && k < sets.size(); ++k) out[k] = sets[k].get();
  return out;
}

// ---- parameter reader ---------------------------------------------------------------------

NoteMask scale_notes(const params::VocalParams& p) noexcept {
  const Reader r(p);
  const std::int32_t scale = r.i(pid("scale"));
  NoteMask m{};
  if (scale == static_cast<std::int32_t>(dsp::kScaleCustom)) {
    for (std::size_t k = 0; k < 12; ++k) m[k] = static_cast<std::uint8_t>(r.clamped(E(Group::Note, "n").at(k), 0, 2));
    return m;
  }
  const auto key = static_cast<unsigned>(r.clamped(pid("key"), 0, 11));
  const auto sc = static_cast<unsigned>(std::clamp(scale, 0, static_cast<std::int32_t>(dsp::kScaleCount) - 1));
  return dsp::scale_mask(key, sc);
}

namespace {

// ---- the rules that need more than one parameter, a persisted value or a constant ------------

void derive_arp_steps(const SettingsFields* fields, ArpSettings& a) {
  a.steps.fill(ArpStep{true, 0.8f, 0, 0, false, false});
  if (fields != nullptr) {
    fields->arp_grid.try_visit([&a](const std::vector<ArpStep>& grid) {
      const std::size_t n = std::min(grid.size(), a.steps.size());
      std::copy_n(grid.begin(), n, a.steps.begin());
    });
  }
}

void derive_arp(const params::VocalParams& p, const SettingsFields* fields, ArpSettings& a) {
  derive_arp_steps(fields, a);
  a.mask = scale_notes(p);
}

// The voices sound only with the harmony switch on; a voice's formant carries the gender
// shift, its level is silent at the bottom of the range, and its scale choice is 0 follow
// the harmony mode, 1 the scale, 2 chromatic.
void derive_tune(const params::VocalParams& p, const Reader& r, TuneSettings& t) {
  const bool h_on = r.b(pid("h_on"));
  const float gender_st = r.f(pid("hgender")) * 0.04f;
  bool any = false;
  for (std::size_t k = 0; k < t.harm.size(); ++k) {
    HarmVoice& v = t.harm[k];
    const bool on_k = r.b(E(Group::HarmonyVoice, "hon").at(k));
    any = any || on_k;
    v.on = h_on && on_k;
    v.formant = r.f(E(Group::HarmonyVoice, "hfor").at(k)) + gender_st;
    v.level = voice_level(r.f(E(Group::HarmonyVoice, "hlev").at(k)));
    const std::int32_t sm = r.i(E(Group::HarmonyVoice, "hsm").at(k));
    if (sm == 1)
      v.scale = true;
    else if (sm == 2)
      v.scale = false;
    else
      v.scale.reset();
  }
  t.harm_enabled = h_on && any;
  t.mask = scale_notes(p);
}

// A voice set behind the singer sits fully behind; otherwise its front/back position.
void derive_places(const Reader& r, Settings& s) {
  for (std::size_t k = 0; k < s.harm_behind.size(); ++k) {
    const bool back = r.b(E(Group::HarmonyVoice, "hback").at(k));
    const float fb = r.f(E(Group::HarmonyVoice, "hfb").at(k));
    s.harm_behind[k] = behind_of(back, fb);
    s.harm_front[k] = front_of(back, fb);
  }
  for (std::size_t k = 0; k < s.doubler.dbl_voices.size(); ++k) {
    const bool back = r.b(E(Group::DoublerVoice, "vback").at(k));
    const float fb = r.f(E(Group::DoublerVoice, "vfb").at(k));
    s.doubler.dbl_voices[k].behind = behind_of(back, fb);
    s.doubler.dbl_voices[k].front = front_of(back, fb);
  }
}

void derive_values(const Reader& r, Settings& s) {
  s.space.space_on = true;
  s.imager.high_x = nan_safe_upper(r.f(pid("xhigh")), s.imager.low_x);
  s.harm_mix = r.b(pid("h_on")) ? std::clamp(r.pct(pid("hmix")), 0.0f, 1.0f) * 2.0f : 0.0f;
  s.harm_lead = harm_lead_gain(r.f(pid("hlead")));
  static constexpr float hum_hz[3] = {0.0f, 50.0f, 60.0f};
  s.cleanup.dehum = hum_hz[r.clamped(pid("dehum"), 0, 2)];
  const float sc_hz = r.f(pid("schpf"));
  s.dynamics.sc_hpf = sc_hz <= 20.5f ? 0.0f : sc_hz;
  s.order = dsp::kStandardChainOrder;
  if (r.b(pid("aut_on")))
    s.auto_loud = r.f(pid("aut_tgt"));
  else
    s.auto_loud.reset();
  s.dynamics.sm.xhi = nan_safe_upper(r.f(pid("sm_xhi")), s.dynamics.sm.xlo);
  s.dynamics.mb_xhi = nan_safe_upper(r.f(pid("mbxh")), s.dynamics.mb_xlo);
  s.capture_at = 255;
  s.athrow_every = 1u << static_cast<unsigned>(r.clamped(pid("athrowev"), 0, 2));
}

// Section options: defaults, then the stored list (a later entry for a code wins).
void derive_stage_opts(const SettingsFields* fields, Settings& s) {
  s.stage_opts.fill(kDefaultCopyOpt);
  if (fields != nullptr) {
    fields->section_opts.try_visit([&s](const std::vector<presets::SectionOpt>& list) {
      for (const auto& e : list)
        if (e.code < s.stage_opts.size()) s.stage_opts[e.code] = e.opt;
    });
  }
}

// The placement parameters as they are; "place-off" mutes them afterwards.
void derive_placement(const Reader& r, Settings& s) {
  for (std::size_t k = 0; k < s.sec_width.size(); ++k)
    s.sec_width[k] = width_ids[k] != kNoPlace ? r.pct(width_ids[k]) : 1.0f;
  for (std::size_t k = 0; k < s.sec_pan.size(); ++k) s.sec_pan[k] = pan_ids[k] != kNoPlace ? r.pct(pan_ids[k]) : 0.0f;
}

// Widths, then pads, then pans: each placement pass takes its own look at "place-off" (the
// editor may change it in between; each read stands on its own).
void mute_widths(const SettingsFields* fields, Settings& s) {
  const std::uint32_t off = place_off_bits(fields);
  for (std::size_t k = 0; k < s.sec_width.size(); ++k)
    if (((off >> k) & 1u) != 0) s.sec_width[k] = 1.0f;
}

// Perform pads: built-in, then the stored configurations in order.
void derive_pads(const SettingsFields* fields, Settings& s) {
  builtin_pads(s.pad_fx);
  if (fields != nullptr) {
    fields->pad_cfg.try_visit([&s](const std::vector<presets::PadConfig>& list) {
      const std::size_t n = std::min(list.size(), s.pad_fx.size());
      for (std::size_t k = 0; k < n; ++k) {
        const auto& c = list[k];
        // A code past the rack's last kind plays that kind, as the pad page names it.
        s.pad_fx[k] = {presets::pad_effect_index(c.effect), c.a, c.b, c.c, c.mix};
      }
    });
  }
}

void mute_pans(const SettingsFields* fields, Settings& s) {
  const std::uint32_t off = place_off_bits(fields);
  for (std::size_t k = 0; k < s.sec_pan.size(); ++k)
    if (((off >> k) & 1u) != 0) s.sec_pan[k] = 0.0f;
}

}  // namespace

ArpSettings read_arp_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept {
  ArpSettings a;
  read_record(Reader(p), 0, a);
  derive_arp(p, fields, a);
  return a;
}

namespace {

// A full read is these two halves. The first reads the parameters alone and writes every
// field it touches whatever the record held before, so its result stands while none of
// them changes.
void read_params_only(const params::VocalParams& p, const Reader& r, Settings& s) {
  read_record(r, 0, s);
  derive_values(r, s);
  derive_places(r, s);
  derive_placement(r, s);
  s.arp.mask = scale_notes(p);
  derive_tune(p, r, s.tune);
}

// The second lays the stored values over the first's result, reading no parameter. They
// are only ever tried, never waited for, so a busy one gives its built-in value for one
// chunk: this half is taken again for every chunk.
void read_stored_values(const SettingsFields* fields, Settings& s) {
  derive_stage_opts(fields, s);
  mute_widths(fields, s);
  derive_pads(fields, s);
  mute_pans(fields, s);
  derive_arp_steps(fields, s.arp);
}

}  // namespace

void read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields, Settings& s) noexcept {
  const Reader r(p);
  read_params_only(p, r, s);
  read_stored_values(fields, s);
}

Settings read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept {
  Settings s;
  read_params_into_settings(p, fields, s);
  return s;
}

// ---- chunk records ------------------------------------------------------------------------

namespace {

std::uint8_t capture_point(const SettingsFields* fields, const dsp::ChainOrder& order) {
  std::uint8_t stored = 255;
  // Poisoned: no capture point, like the other stored values that fall back to built-ins.
  if (fields != nullptr) fields->pe_capture_at.visit([&stored](std::uint8_t v) { stored = v; });
  for (const std::uint8_t code : order) {
    if (code == dsp::kSecTune) return 255;  // reached the tuner first: capture at the input
    if (code == stored) return stored;
  }
  return 255;
}

struct RateSync {
  std::size_t sync;
  std::size_t div;
  float& (*field)(Settings&) noexcept;
};
constexpr RateSync rate_syncs[] = {
    {pid("apsync"), pid("apdiv"), [](Settings& s) noexcept -> float& { return s.imager.autopan_rate; }},
    {pid("chosync"), pid("chodiv"), [](Settings& s) noexcept -> float& { return s.fx.chorus_rate; }},
    {pid("enssync"), pid("ensdiv"), [](Settings& s) noexcept -> float& { return s.fx.ens_rate; }},
    {pid("phasync"), pid("phadiv"), [](Settings& s) noexcept -> float& { return s.fx.phaser_rate; }},
};

}  // namespace

namespace {

static_assert(std::is_trivially_copyable_v<Settings>, "a kept read is copied on the audio thread");

// The parameter read of a chunk, from the kept one while the set's change count still
// equals the count taken before that read. The count is taken first: a change that lands
// during the read moves it past the kept count, so the next chunk reads again.
void read_params_kept(const params::VocalParams& p, const SettingsFields* fields, ParamReadCache& cache, Settings& s) {
  const std::uint64_t changes = p.changes();
  if (cache.serial != p.serial() || cache.changes != changes) {
    read_params_only(p, Reader(p), cache.read);
    cache.serial = p.serial();
    cache.changes = changes;
  }
  s = cache.read;
  read_stored_values(fields, s);
}

// fill_settings after the parameter read.
void fill_after_read(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                     const SyncMap& sync, double bpm, Settings& s) {
  const dsp::ChainOrder stored = shared.order();
  s.order = dsp::normalize_chain_order(stored.data(), stored.size());

  const float tempo = static_cast<float>(clamp_tempo(bpm));
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) {
    if (sync[k] < 0) continue;
    if (float* field = slot_field(s, k)) *field = synced_time_ms(k, sync[k], tempo);
  }

  const Reader r(p);
  const float beats_per_second = tempo / 60.0f;
  for (const auto& rs : rate_syncs) {
    if (!r.b(rs.sync)) continue;
    const auto d = static_cast<std::size_t>(r.clamped(rs.div, 0, 15));
    rs.field(s) = beats_per_second / params::sync_rate_table[d].beats;
  }

  s.capture_at = capture_point(fields, s.order);
}

}  // namespace

void fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                   const SyncMap& sync, double bpm, Settings& s) noexcept {
  read_params_into_settings(p, fields, s);
  fill_after_read(p, fields, shared, sync, bpm, s);
}

Settings fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                       const SyncMap& sync, double bpm) noexcept {
  Settings s;
  fill_settings(p, fields, shared, sync, bpm, s);
  return s;
}

namespace {

// block_settings with the parameter read given: `read(s)` fills `s` as
// read_params_into_settings does.
template <class ReadParams>
void block_settings_with(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                         const SettingsShared& shared, Settings& s, ReadParams&& read) {
  const Reader r(main);
  double tempo = in.host_tempo;
  double fx_tempo = 0.0;
  if (in.lead_tempo) {
    tempo = fx_tempo = *in.lead_tempo;
  } else if (r.b(pid("tmpown"))) {
    tempo = fx_tempo = r.raw(pid("tmpbpm"));
  }
  read(s);
  fill_after_read(main, fields, shared, shared.sync_map(0), tempo, s);
  s.fx_tempo = fx_tempo;

  s.cmp_ref = s.lmatch && shared.lmatch_hold.load(std::memory_order_relaxed) == 0
                  ? shared.lmatch_ref.load(std::memory_order_relaxed)
                  : 0.0f;
  if (const std::uint64_t mask = shared.section_mask.load(std::memory_order_relaxed); mask != 0)
    apply_section_mask(s, mask);
  s.dynamics.mb_solo = shared.mb_solo.load(std::memory_order_relaxed);
  s.imager.img_solo = shared.img_solo.load(std::memory_order_relaxed);
  const std::uint8_t cmp = shared.compare.load(std::memory_order_relaxed);
  s.dynamics.mb_compare = (cmp & 1u) != 0;
  s.imager.img_compare = (cmp & 2u) != 0;

  if (in.lead_present) {
    s.bus_duck_db = r.f(pid("busduck"));
    s.bus_carve = r.pct(pid("buscarve"));
    s.bus_lead = in.lead_level;
    s.bus_lead_pres = in.lead_level2;
    if (r.b(pid("buskey"))) {
      s.tune.key = in.lead_key;
      s.tune.mask = in.lead_notes;
    }
  }
  if (in.best_quality) s.oversample = true;

  s.tune.held = in.tune_held;
  s.arp.held = in.arp_held;
  if (shared.arp_stop.load(std::memory_order_relaxed) != 0) s.arp.on = false;
  s.arp.played = in.played;
  s.arp.played_n = std::min<std::uint8_t>(in.played_n, 16);
  s.capture_on = in.capture_on;
  s.cpu_probe = in.stage_timing;
}

}  // namespace

void block_settings(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                    const SettingsShared& shared, Settings& s) noexcept {
  block_settings_with(in, main, fields, shared, s,
                      [&](Settings& out) { read_params_into_settings(main, fields, out); });
}

void block_settings(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                    const SettingsShared& shared, ParamReadCache& cache, Settings& s) noexcept {
  block_settings_with(in, main, fields, shared, s, [&](Settings& out) { read_params_kept(main, fields, cache, out); });
}

void copy_block_settings(const CopyInputs& in, const Settings& main, CopySettings& out) noexcept {
  for (std::size_t n = 0; n < kCopyCount; ++n) {
    const auto& held = in.held[n];
    const params::VocalParams* set = in.sets[n];
    const bool any = std::find(held.begin(), held.end(), true) != held.end();
    if (!any || set == nullptr || in.shared == nullptr) {
      out[n].reset();
      continue;
    }
    Settings& c = out[n].emplace();
    const double tempo = in.lead_tempo ? *in.lead_tempo : in.host_tempo;
    fill_settings(*set, in.fields[n], *in.shared, in.shared->sync_map(n + 1), tempo, c);

    c.bypass = main.bypass;
    c.space.duck_from_sc = main.space.duck_from_sc;
    c.fx_tempo = main.fx_tempo;

    const auto has = [&held](CopyableSection k) { return held[static_cast<std::size_t>(k)]; };
    const bool dyn = has(CopyableSection::Dynamics);
    c.eq.eq_on = c.eq.eq_on && has(CopyableSection::Eq);
    c.dynamics.dyn_on = c.dynamics.dyn_on && dyn;
    c.dynamics.ds_on = c.dynamics.ds_on && dyn;
    c.dynamics.comp2_on = c.dynamics.comp2_on && dyn;
    c.dynamics.mb_on = c.dynamics.mb_on && dyn;
    c.dynamics.sm_on = c.dynamics.sm_on && dyn;
    c.tone.tone_on = c.tone.tone_on && has(CopyableSection::Tone);
    c.fx.fx_on = c.fx.fx_on && has(CopyableSection::Fx);
    c.rack_on = c.rack_on && has(CopyableSection::Rack);
    c.delay.dly_on = c.delay.dly_on && has(CopyableSection::Delay);
    c.reverb.rev_on = c.reverb.rev_on && has(CopyableSection::Reverb);
    c.space.space_on = has(CopyableSection::Delay) || has(CopyableSection::Reverb);

    // A copy is one section's processing only: levels, output stages and the voice tools
    // belong to the main chain.
    c.input_db = 0.0f;
    c.output_db = 0.0f;
    c.out_pan = 0.0f;
    c.mix = 1.0f;
    c.pads.fill(false);
    c.cleanup.clean_on = c.eq.eq_linear = c.imager.img_on = c.lim_on = c.doubler.dbl_on = false;
    c.oversample = c.true_peak = c.lmatch = c.reverb.freeze = c.auto_center = false;
    c.eq.match_on = c.pocket_on = c.pitch_edit_on = c.capture_on = c.cpu_probe = false;
    c.tune.enabled = false;
    c.tune.harm_enabled = false;
    c.arp.on = false;
    c.out_mode = 0;
    c.rider_mode = 0;
    c.athrow_mode = 0;
    c.cmp_ref = c.imager.ms_side_lc = c.imager.ms_side_air = c.imager.ms_mid_pres = 0.0f;
    c.bus_duck_db = c.bus_carve = 0.0f;
    c.stage_opts.fill(kDefaultCopyOpt);
    c.auto_loud.reset();
  }
}

CopySettings copy_block_settings(const CopyInputs& in, const Settings& main) noexcept {
  CopySettings out;
  copy_block_settings(in, main, out);
  return out;
}

}  // namespace kavo::settings
