/*
 * Turns a parameter set, some stored fields and a block of shared atomics into one plain Settings
 * record per audio block. The work is layered: read_params_into_settings converts the parameters
 * and writes neutral values for live state, fill_settings lays chain order and tempo sync over
 * that, and block_settings adds the host, lead and editor state of the main chain.
 * copy_block_settings runs the middle layer for each active copy and then switches off what a copy
 * must not do. Later layers overwrite earlier ones, so their order matters. The shared block is
 * read with relaxed loads, entry by entry.
 */
#include "kavo/settings/snapshot.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/timing.h"
#include "kavo/params/ids.h"
#include "kavo/params/labels.h"

namespace kavo::settings {

namespace {

using params::Group;
using params::pid;
using params::VocalParams;

// Position of element 1 of an array's inner identifier, and the distance between elements.
consteval std::size_t first(Group g, std::string_view inner) {
  const std::size_t i = params::own_index(g, inner, 1);
  // Both helpers run at compile time, so reaching the throw makes a misspelt identifier a build
  // error instead of a wrong position.
  if (i >= params::own_count) throw "unknown array identifier";
  return i;
}
// Elements of a group lie one after another, each taking as many positions as the group has inner
// identifiers.
consteval std::size_t stride(Group g) { return params::group_def(g)->inner.size(); }

// A parameter set read by position. Missing rows read as 0.
class Reader {
 public:
  // Keeps a reference, so the parameter set must outlive the reader.
  explicit Reader(const VocalParams& p) : p_(p) {}

  // The other getters all end up here, so they share the modulated value and the 0 for a missing
  // row.
  double raw(std::size_t idx) const {
    const ctclap::Param* q = p_.param(idx);
    return q != nullptr ? q->modulated_plain() : 0.0;
  }
  float f(std::size_t idx) const { return static_cast<float>(raw(idx)); }
  // Percent to fraction without a clamp: 50 gives 0.5 and 150 gives 1.5.
  float pct(std::size_t idx) const { return f(idx) / 100.0f; }
  // Halfway counts as on. NaN fails the comparison and reads as off.
  bool b(std::size_t idx) const { return raw(idx) >= 0.5; }
  std::int32_t i(std::size_t idx) const {
    const double v = raw(idx);
    // Written as a negated test so that NaN is caught too; it yields the lowest integer, which
    // clamped() then lifts to its lower bound. Both range checks must come before lround, whose
    // result is cast to 32 bits.
    if (!(v > -2147483648.0)) return v > 0.0 ? 2147483647 : -2147483647 - 1;
    if (v >= 2147483647.0) return 2147483647;
    // Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int32_t>(std::lround(v));
  }
  // The integer widened with its sign.
  Index index(std::size_t idx) const { return static_cast<Index>(static_cast<std::int64_t>(i(idx))); }
  // Negative values become 0 here, where index() would carry the sign into the result.
  Index index_pos(std::size_t idx) const { return static_cast<Index>(std::max(0, i(idx))); }
  // Rounding comes first, then the limits: 3.6 within 0..3 becomes 4 and then 3. Needs lo <= hi.
  std::int32_t clamped(std::size_t idx, std::int32_t lo, std::int32_t hi) const { return std::clamp(i(idx), lo, hi); }
  // Limits before narrowing, so 300 becomes 255; a bare cast would wrap it to 44.
  std::uint8_t byte(std::size_t idx) const { return static_cast<std::uint8_t>(clamped(idx, 0, 255)); }
  std::uint8_t byte(std::size_t idx, std::int32_t lo, std::int32_t hi) const {
    return static_cast<std::uint8_t>(clamped(idx, lo, hi));
  }
 private:
  const VocalParams& p_;
};

// Position of an inner identifier in element k, counted from 0 while the identifiers count from 1.
// With 8 identifiers per group, k = 2 lands 16 positions after the first element. k may be a
// run-time value and is not checked, so loops must stay within the group's size.
#define KS_EL(group, inner, k) (first(Group::group, inner) + (k) * stride(Group::group))

// Keeps an upper crossover at least a quarter above the lower one. For lower = 200, an upper of
// 210 is raised to 250, while 400 stays as it is.
float nan_safe_upper(float upper, float lower) {
  const float l = 1.25f * lower;
  if (std::isnan(l)) return upper;
  return std::max(upper, l);
}

// Maps front/back from +100..-100 to 0..1: 100 gives 0, 0 gives 0.5 and -100 gives 1. The back
// switch overrides the knob with the far end.
float behind_of(bool back, float fb) {
  if (back) return 1.0f;
  return std::clamp(0.5f - std::clamp(fb, -100.0f, 100.0f) / 200.0f, 0.0f, 1.0f);
}
// The signed partner of behind_of: the back switch gives -1, otherwise 100 gives 1 and -100 gives
// -1. The knob value is not clamped here.
float front_of(bool back, float fb) { return back ? -1.0f : fb / 100.0f; }

// Decibels to linear gain. The factor is ln(10)/20, so -6 gives about 0.5. At -59.9 or below the
// gain is a true zero, and the negated test sends NaN there as well.
float harm_lead_gain(float db) {
  if (!(db > -59.9f)) return 0.0f;
  if (db == 0.0f) return 1.0f;
  return std::exp(db * 0.115129255f);
}

// Same idea with a higher cut-off: -39.9 and below, or NaN, is silent; -20 gives 0.1 and 0 gives
// 1.
float voice_level(float db) {
  if (!(db > -39.9f)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

// Does not touch the note mask; the caller has to set it afterwards. Live note state is written
// empty, so a reused record carries nothing over from the block before.
void read_tune(const Reader& r, TuneSettings& t) {
  t.enabled = r.b(pid("t_on"));
  const bool h_on = r.b(pid("h_on"));
  t.speed = r.f(pid("speed"));
  t.amount = r.pct(pid("amt"));
  t.humanize = r.f(pid("human"));
  t.shift = r.f(pid("shift"));
  t.formant = r.f(pid("formant"));
  t.oct_down = r.pct(pid("octdn"));
  t.oct_up = r.pct(pid("octup"));
  t.oct_down_formant = r.f(pid("octdnf"));
  t.oct_up_formant = r.f(pid("octupf"));
  t.key = r.index(pid("key"));
  // One offset shared by the harmony voices and added to each voice's own formant: a control value
  // of 100 adds 4, and 25 adds 1.
  const float gender_st = r.f(pid("hgender")) * 0.04f;
  bool any = false;
  for (std::size_t k = 0; k < 7; ++k) {
    HarmVoice& v = t.harm[k];
    const bool on_k = r.b(KS_EL(HarmonyVoice, "hon", k));
    // Collects the voices' own switches, before the master switch is applied, for the check after
    // the loop.
    any = any || on_k;
    v.on = h_on && on_k;
    v.interval = r.i(KS_EL(HarmonyVoice, "hint", k));
    v.formant = r.f(KS_EL(HarmonyVoice, "hfor", k)) + gender_st;
    v.level = voice_level(r.f(KS_EL(HarmonyVoice, "hlev", k)));
    // Three states: 1 forces the scale on, 2 forces it off, and any other value leaves the option
    // empty. The reset is needed because the record may still hold an earlier choice.
    const std::int32_t sm = r.i(KS_EL(HarmonyVoice, "hsm", k));
    if (sm == 1)
      v.scale = true;
    else if (sm == 2)
      v.scale = false;
    else
      v.scale.reset();
  }
  // Harmony counts as enabled when the master switch is on and at least one voice is switched on,
  // so seven silent switches turn the whole stage off.
  t.harm_enabled = h_on && any;
  t.harm_scale_mode = r.b(pid("hmode"));
  t.harm_human = r.pct(pid("hhum"));
  // Held notes are not parameters; block_settings fills them in from the block's inputs.
  t.held = {};
  t.midi_tune = r.b(pid("tmidi"));
  t.harm_midi = r.b(pid("hmidi"));
  t.vib_depth = r.f(pid("vibd"));
  t.vib_rate = r.f(pid("vibr"));
  t.vib_delay = r.f(pid("vibdl"));
  t.transition = r.f(pid("trans"));
  t.arp_notes = {};
  t.force_voices = false;
}

// Perform pads 1..8 as they sound before any stored pad configuration.
void builtin_pads(std::array<PadFx, 8>& pads) {
  // Looked up by name, so the two tempo-based pads do not depend on positions in the division
  // list.
  const float quarter = dsp::division_from_name("1/4");
  const float sixteenth = dsp::division_from_name("1/16");
  // A row is effect code, three effect values and mix, the same order in which stored
  // configurations are copied over it later. Here the effect code equals the pad's position.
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

// One bit per slot: a value of 5 has bits 0 and 2 set and so turns placement off for slots 0 and
// 2. With no fields, or when the visitor is not run, the result is 0 and placement stays on
// everywhere.
std::uint32_t place_off_bits(const SettingsFields* fields) {
  std::uint32_t bits = 0;
  if (fields != nullptr) fields->place_off.try_visit([&bits](std::uint32_t v) { bits = v; });
  return bits;
}

// Placement parameters per slot; slots 3 (tune) and 12 (pitch editor) have none.
constexpr std::size_t kNoPlace = params::own_count;
// The filler for the slots without a parameter is the parameter count itself, which lies just past
// the valid positions and so cannot be mistaken for a real one.
constexpr std::array<std::size_t, 14> pan_ids = {
    pid("pncl"), pid("pneq"), pid("pndy"), kNoPlace,    pid("pnto"), pid("pnfx"), pid("pnrk"),
    pid("pndb"), pid("pndl"), pid("pnrv"), pid("pnim"), pid("pnhm"), kNoPlace,    pid("pnar")};
// Must keep the same slot order as the pan table, since one place-off bit number is used to index
// both.
constexpr std::array<std::size_t, 14> width_ids = {
    pid("wdcl"), pid("wdeq"), pid("wddy"), kNoPlace,    pid("wdto"), pid("wdfx"), pid("wdrk"),
    pid("wddb"), pid("wddl"), pid("wdrv"), pid("wdim"), pid("wdhm"), kNoPlace,    pid("wdar")};

// Both extra reverb layers go through this one reader. Meaning is tied to the place in the id
// list, so swapping two entries there would still compile but feed the wrong fields.
void read_rev_layer(const Reader& r, RevLayer& l, const std::array<std::size_t, 12>& id) {
  l.on = r.b(id[0]);
  l.kind = r.index(id[1]);
  l.level = r.pct(id[2]);
  l.size = r.pct(id[3]);
  l.pre_ms = r.f(id[4]);
  l.damp = r.pct(id[5]);
  l.width = r.pct(id[6]);
  l.lc = r.f(id[7]);
  l.hc = r.f(id[8]);
  l.duck = r.pct(id[9]);
  l.shimmer = r.pct(id[10]);
  l.reverse = r.pct(id[11]);
}

// Listed in the order read_rev_layer expects; this one fills the first extra layer.
constexpr std::array<std::size_t, 12> layer_b = {pid("rb_on"), pid("rbk"),  pid("rbl"),  pid("rbs"),
                                                 pid("rbp"),   pid("rbd"),  pid("rbw"),  pid("rblc"),
                                                 pid("rbhc"),  pid("rbdu"), pid("rbsh"), pid("rbrv")};
// Same order again, for the second extra layer.
constexpr std::array<std::size_t, 12> layer_c = {pid("rc_on"), pid("rck"),  pid("rcl"),  pid("rcs"),
                                                 pid("rcp"),   pid("rcd"),  pid("rcw"),  pid("rclc"),
                                                 pid("rchc"),  pid("rcdu"), pid("rcsh"), pid("rcrv")};

// The field a sync slot drives.
float* slot_field(Settings& s, std::size_t slot) {
  // The case numbers are positions in kSyncSlots and must move together with that table. Slot 5,
  // for example, is "hdel_3" there and harm_delay_ms[2] here.
  switch (slot) {
    case 0: return &s.rev_pre;
    case 1: return &s.rev_layers[0].pre_ms;
    case 2: return &s.rev_layers[1].pre_ms;
    // Four slots serve the first four harmony voices; the other three have no synced delay.
    case 3: case 4: case 5: case 6: return &s.harm_delay_ms[slot - 3];
    case 7: case 8: case 9: case 10: return &s.dbl_voices[slot - 7].delay_ms;
    case 11: return &s.comp_attack;
    case 12: return &s.comp_release;
    case 13: return &s.comp2_attack;
    case 14: return &s.comp2_release;
    case 15: return &s.mb_attack;
    case 16: return &s.mb_release;
    case 17: return &s.lim_release;
    case 18: return &s.gate_release;
    case 19: return &s.tune.vib_delay;
    case 20: return &s.tune.transition;
    // Callers test for null and leave the record unchanged.
    default: return nullptr;
  }
}

// NaN needs its own test because clamp would hand it back unchanged, and the tempo is later used
// as a divisor.
double clamp_tempo(double bpm) {
  if (std::isnan(bpm)) return 120.0;
  return std::clamp(bpm, kMinTempo, kMaxTempo);
}

}  // namespace

// Lengths are in quarter-note beats, sorted from short to long. T is two thirds of the plain value
// and D one and a half times it: 1/8 is 0.5, 1/8T is 1/3 and 1/8D is 0.75. A bar is taken as four
// beats whatever the time signature. Stored sync maps hold positions in this list, so reordering
// it would change their meaning.
const std::array<SyncDivision, kSyncDivisionCount> kSyncDivisions = {{
    {"1/128", 1.0 / 32.0}, {"1/64T", 1.0 / 24.0}, {"1/64", 1.0 / 16.0}, {"1/32T", 1.0 / 12.0},
    {"1/64D", 3.0 / 32.0}, {"1/32", 1.0 / 8.0},   {"1/16T", 1.0 / 6.0}, {"1/32D", 3.0 / 16.0},
    {"1/16", 1.0 / 4.0},   {"1/8T", 1.0 / 3.0},   {"1/16D", 3.0 / 8.0}, {"1/8", 1.0 / 2.0},
    {"1/4T", 2.0 / 3.0},   {"1/8D", 3.0 / 4.0},   {"1/4", 1.0},         {"1/2T", 4.0 / 3.0},
    {"1/4D", 3.0 / 2.0},   {"1/2", 2.0},          {"1/2D", 3.0},        {"1 Bar", 4.0},
    {"2 Bars", 8.0},       {"4 Bars", 16.0},
}};

// Parameter key with the shortest and longest time in milliseconds a synced value may take. The
// position is the slot number used by the sync maps and by slot_field, so a new slot needs an
// entry in both places.
const std::array<SyncSlot, kSyncSlotCount> kSyncSlots = {{
    {"rpre", 0.0f, 200.0f},   {"rbp", 0.0f, 200.0f},     {"rcp", 0.0f, 200.0f},     {"hdel_1", 0.0f, 250.0f},
    {"hdel_2", 0.0f, 250.0f}, {"hdel_3", 0.0f, 250.0f},  {"hdel_4", 0.0f, 250.0f},  {"vdel_1", 0.0f, 100.0f},
    {"vdel_2", 0.0f, 100.0f}, {"vdel_3", 0.0f, 100.0f},  {"vdel_4", 0.0f, 100.0f},  {"atk", 0.1f, 100.0f},
    {"rel", 10.0f, 1000.0f},  {"atk2", 0.1f, 100.0f},    {"rel2", 10.0f, 1000.0f},  {"mbatk", 0.5f, 100.0f},
    {"mbrel", 20.0f, 1000.0f}, {"lrel", 5.0f, 500.0f},   {"grel", 10.0f, 1000.0f},  {"vibdl", 0.0f, 1500.0f},
    {"trans", 0.0f, 500.0f},
}};

// Exact match by linear search; an empty result means the key has no sync slot.
std::optional<std::size_t> sync_slot_of(std::string_view key) noexcept {
  for (std::size_t k = 0; k < kSyncSlots.size(); ++k)
    if (kSyncSlots[k].key == key) return k;
  return std::nullopt;
}

// Beats times 60000 over tempo, then limited to the slot's range. An entry of 11 (1/8) at 120 bpm
// is 0.5 * 60000 / 120 = 250 ms; slot 12 ("rel") keeps 250, while slot 11 ("atk") is cut to its
// cap of 100. A slot past the table gives 0.
float synced_time_ms(std::size_t slot, std::int32_t entry, double bpm) noexcept {
  if (slot >= kSyncSlotCount) return 0.0f;
  const float tempo = static_cast<float>(clamp_tempo(bpm));
  const std::size_t d = static_cast<std::size_t>(std::clamp(entry, 0, 20));
  const float t = static_cast<float>(kSyncDivisions[d].beats) * 60000.0f / tempo;
  // Raises short times as well: 1/128 at 120 bpm is about 15.6 ms, which "mbrel" lifts to its
  // floor of 20.
  return std::min(std::max(t, kSyncSlots[slot].floor_ms), kSyncSlots[slot].cap_ms);
}

// ---- shared block --------------------------------------------------------------------------

SettingsShared::SettingsShared() {
  // A negative entry means the slot runs free, so a new block starts with no time synced in any
  // chain.
  for (auto& m : sync_maps)
    for (auto& e : m) e.store(-1, std::memory_order_relaxed);
  set_order(dsp::kStandardChainOrder);
}

// Chain 0 is the main chain and chain n + 1 belongs to copy n. Entries are loaded one at a time,
// so a read during a write can return a mix of old and new entries, though each entry is whole. An
// unknown chain reads as free-running.
SyncMap SettingsShared::sync_map(std::size_t chain) const noexcept {
  SyncMap m = kAllFree;
  if (chain >= sync_maps.size()) return m;
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) m[k] = sync_maps[chain][k].load(std::memory_order_relaxed);
  return m;
}

// An unknown chain is ignored. Values are stored unchecked; readers treat negative ones as free
// and clamp the rest.
void SettingsShared::set_sync_map(std::size_t chain, const SyncMap& m) noexcept {
  if (chain >= sync_maps.size()) return;
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) sync_maps[chain][k].store(m[k], std::memory_order_relaxed);
}

// May catch an order that is half rewritten, with a code twice or absent. fill_settings therefore
// passes the result through normalize_chain_order before using it.
dsp::ChainOrder SettingsShared::order() const noexcept {
  dsp::ChainOrder o{};
  for (std::size_t k = 0; k < o.size(); ++k) o[k] = chain_order[k].load(std::memory_order_relaxed);
  return o;
}

// Stores the codes one by one without checking them, so readers can see the change in part.
void SettingsShared::set_order(const dsp::ChainOrder& o) noexcept {
  for (std::size_t k = 0; k < o.size(); ++k) chain_order[k].store(o[k], std::memory_order_relaxed);
}

// The pointers are borrowed: ownership stays with the main set, and they are good only while its
// copy sets live. Places beyond the end of a shorter list stay null, which copy_block_settings
// takes as "no copy".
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
  // A custom scale takes its twelve notes straight from their own parameters, limited to 0..2, and
  // does not look at the key.
  if (scale == static_cast<std::int32_t>(dsp::kScaleCustom)) {
    for (std::size_t k = 0; k < 12; ++k)
      m[k] = static_cast<std::uint8_t>(r.clamped(KS_EL(Note, "n", k), 0, 2));
    return m;
  }
  const auto key = static_cast<unsigned>(r.clamped(pid("key"), 0, 11));
  // The limit is applied while the value is still signed; cast first, a scale of -1 would turn
  // into a huge index.
  const auto sc = static_cast<unsigned>(std::clamp(scale, 0, static_cast<std::int32_t>(dsp::kScaleCount) - 1));
  return dsp::scale_mask(key, sc);
}

// Builds the arpeggiator part from the same parameter set as the rest, with the step grid from the
// stored fields. Everything returned is a fresh value, and the live note state in it is empty.
ArpSettings read_arp_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept {
  const Reader r(p);
  ArpSettings a;
  a.on = r.b(pid("arp_on"));
  a.source = r.byte(pid("arpsrc"), 0, 3);
  a.root = r.byte(pid("arprt"), 0, 11);
  a.chord = r.byte(pid("arpch"));
  a.octave = r.i(pid("arpoct"));
  a.auto_chord = r.b(pid("arpac"));
  a.dir = r.byte(pid("arpdir"));
  a.rate = r.byte(pid("arprat"), 4, 15);
  a.gate = r.pct(pid("arpgat"));
  a.swing = r.pct(pid("arpsw"));
  a.range = r.byte(pid("arprng"), 1, 4);
  a.voices = r.byte(pid("arpvc"), 1, 4);
  a.spread = r.pct(pid("arpspr"));
  a.glide_ms = r.f(pid("arpgli"));
  a.mix = r.pct(pid("arpmix"));
  a.formant = r.f(pid("arpfmt"));
  // At least 1, so the pattern length cannot be zero.
  a.n_steps = r.byte(pid("arpsn"), 1, 32);
  // The whole grid gets defaults first. A stored grid shorter than the array then replaces only
  // its own steps, and with no stored grid the defaults remain.
  a.steps.fill(ArpStep{true, 0.8f, 0, 0, false, false});
  if (fields != nullptr) {
    fields->arp_grid.try_visit([&a](const std::vector<ArpStep>& grid) {
      // The smaller of the two sizes guards both ends of the copy: extra stored steps are dropped.
      const std::size_t n = std::min(grid.size(), a.steps.size());
      std::copy_n(grid.begin(), n, a.steps.begin());
    });
  }
  // Notes held and played are known per block; block_settings puts them in after this.
  a.held = {};
  a.played = {};
  a.played_n = 0;
  a.key = static_cast<Index>(r.clamped(pid("key"), 0, 11));
  a.mask = scale_notes(p);
  a.free = r.b(pid("arpfree"));
  a.sib_pass = r.pct(pid("arpsib"));
  a.map_style = r.byte(pid("arpmap"));
  a.guard = r.f(pid("arpgrd"));
  a.atk_ms = r.f(pid("arpatk"));
  a.dec_ms = r.f(pid("arpdec"));
  a.sus = r.pct(pid("arpsus"));
  a.rel_ms = r.f(pid("arprel"));
  a.tone_hz = r.f(pid("arptone"));
  a.engine = r.byte(pid("arpeng"));
  a.hold = r.b(pid("arphold"));
  a.bars = r.byte(pid("arpbars"), 0, 3);
  return a;
}

// Writes into an existing record, which may still hold the previous block. That is why fields
// without a parameter are given neutral values here and optionals are reset explicitly; a field
// that is skipped would keep its old value.
void read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields, Settings& s) noexcept {
  const Reader r(p);

  // 1. Section options: defaults, then the stored list (a later entry for a code wins).
  s.stage_opts.fill(kDefaultCopyOpt);
  if (fields != nullptr) {
    fields->section_opts.try_visit([&s](const std::vector<presets::SectionOpt>& list) {
      // Codes beyond the option array are dropped, so a stored list cannot write outside it.
      for (const auto& e : list)
        if (e.code < s.stage_opts.size()) s.stage_opts[e.code] = e.opt;
    });
  }

  // 2. The parameters.
  s.input_db = r.f(pid("in"));
  s.output_db = r.f(pid("out"));
  s.out_pan = r.pct(pid("outpan"));
  s.mix = r.pct(pid("mix"));
  s.bypass = r.b(pid("byp"));
  s.clean_on = r.b(pid("c_on"));
  s.hpf = r.f(pid("hpf"));
  s.plosive = r.pct(pid("plos"));
  s.gate_db = r.f(pid("gate"));
  s.leveler = r.pct(pid("lev"));
  s.lev_target = r.f(pid("levt"));
  s.eq_on = r.b(pid("eq_on"));
  s.eq_linear = r.b(pid("eqlin"));
  // The same pattern is used for the other repeated groups: k walks the record's array while KS_EL
  // finds the matching parameter position.
  for (std::size_t k = 0; k < s.eq.size(); ++k) {
    Band& b = s.eq[k];
    b.on = r.b(KS_EL(EqBand, "on", k));
    b.kind = r.index(KS_EL(EqBand, "t", k));
    b.freq = r.f(KS_EL(EqBand, "f", k));
    b.gain = r.f(KS_EL(EqBand, "g", k));
    b.q = r.f(KS_EL(EqBand, "q", k));
    b.dyn_on = r.b(KS_EL(EqBand, "dyn", k));
    b.dyn_thr = r.f(KS_EL(EqBand, "dthr", k));
    b.dyn_range = r.f(KS_EL(EqBand, "drng", k));
  }
  s.dyn_on = r.b(pid("d_on"));
  s.comp_thresh = r.f(pid("thr"));
  s.comp_ratio = r.f(pid("ratio"));
  s.comp_attack = r.f(pid("atk"));
  s.comp_release = r.f(pid("rel"));
  s.comp_makeup = r.f(pid("mkup"));
  s.ds_on = r.b(pid("ds_on"));
  s.deess = r.pct(pid("deess"));
  // `tune` last (step 7).
  s.tone_on = r.b(pid("e_on"));
  s.drive = r.pct(pid("drive"));
  s.low_db = r.f(pid("low"));
  s.presence_db = r.f(pid("pres"));
  s.air_db = r.f(pid("air"));
  s.fx_on = r.b(pid("f_on"));
  s.dist_mix = r.pct(pid("dist"));
  s.dist_drive = r.pct(pid("distdrv"));
  s.dist_type = r.index(pid("disttype"));
  s.dist_type2 = r.index(pid("disttype2"));
  s.dist_blend = r.pct(pid("distbl"));
  s.dist_tone = r.f(pid("disttone"));
  s.lofi = r.pct(pid("lofi"));
  s.chorus_mix = r.pct(pid("cho"));
  s.chorus_rate = r.f(pid("chorate"));
  s.chorus_depth = r.pct(pid("chodep"));
  s.ens_mix = r.pct(pid("ens"));
  s.ens_rate = r.f(pid("ensrate"));
  s.ens_depth = r.pct(pid("ensdep"));
  s.phaser_mix = r.pct(pid("pha"));
  s.phaser_rate = r.f(pid("pharate"));
  // Has no parameter. It is on for the main chain, and copy_block_settings sets it again according
  // to the sections a copy holds.
  s.space_on = true;
  s.doubler = r.pct(pid("dbl"));
  s.delay_mix = r.pct(pid("dly"));
  s.delay_div = r.index(pid("dlydiv"));
  s.delay_fb = r.pct(pid("dlyfb"));
  s.delay_tone = r.f(pid("dlytone"));
  s.pingpong = r.b(pid("pp"));
  s.rev_mix = r.pct(pid("rev"));
  s.rev_size = r.pct(pid("rsize"));
  s.rev_damp = r.pct(pid("rdamp"));
  s.rev_pre = r.f(pid("rpre"));
  s.img_on = r.b(pid("i_on"));
  s.low_width = r.pct(pid("wlow"));
  s.mid_width = r.pct(pid("wmid"));
  s.high_width = r.pct(pid("whigh"));
  s.spread = r.pct(pid("spread"));
  s.low_x = r.f(pid("xlow"));
  // Uses the lower crossover just stored, so that line has to come first. The sm and mb crossovers
  // below follow the same rule.
  s.high_x = nan_safe_upper(r.f(pid("xhigh")), s.low_x);
  s.ceiling = r.f(pid("ceil"));
  s.clean_mix = r.pct(pid("cmix"));
  s.eq_mix = r.pct(pid("eqmix"));
  s.comp_mix = r.pct(pid("dmix"));
  s.ds_mix = r.pct(pid("dsmix"));
  s.tune_mix = r.pct(pid("tmix"));
  s.tone_mix = r.pct(pid("emix"));
  s.fx_mix = r.pct(pid("fmix"));
  s.img_mix = r.pct(pid("imix"));
  // The fraction is limited to 0..1 and then doubled, so 50 gives unity, 100 gives 2, and the
  // harmony master switch forces 0.
  s.harm_mix = r.b(pid("h_on")) ? std::clamp(r.pct(pid("hmix")), 0.0f, 1.0f) * 2.0f : 0.0f;
  for (std::size_t k = 0; k < 7; ++k) {
    const bool back = r.b(KS_EL(HarmonyVoice, "hback", k));
    const float fb = r.f(KS_EL(HarmonyVoice, "hfb", k));
    s.harm_pan[k] = r.pct(KS_EL(HarmonyVoice, "hpan", k));
    // Both placement forms come from the same switch and knob, so they agree on where the voice
    // sits.
    s.harm_behind[k] = behind_of(back, fb);
    s.harm_front[k] = front_of(back, fb);
    s.harm_z[k] = r.pct(KS_EL(HarmonyVoice, "hz", k));
    s.harm_delay_ms[k] = r.f(KS_EL(HarmonyVoice, "hdel", k));
  }
  s.harm_3d = r.b(pid("harm3d"));
  s.harm_room = r.index_pos(pid("hroom"));
  s.harm_room_m = r.f(pid("hrsize"));
  s.dbl_room = r.index_pos(pid("droom"));
  s.dbl_room_m = r.f(pid("drsize"));
  s.harm_motion = r.index_pos(pid("hmotion"));
  s.harm_motion_rate = r.index_pos(pid("hmrate"));
  s.harm_motion_size = r.pct(pid("hmsize"));
  s.dbl_motion = r.index_pos(pid("dmotion"));
  s.dbl_motion_rate = r.index_pos(pid("dmrate"));
  s.dbl_motion_size = r.pct(pid("dmsize"));
  for (std::size_t k = 0; k < s.dbl_voices.size(); ++k) {
    DblVoice& v = s.dbl_voices[k];
    const bool back = r.b(KS_EL(DoublerVoice, "vback", k));
    const float fb = r.f(KS_EL(DoublerVoice, "vfb", k));
    v.on = r.b(KS_EL(DoublerVoice, "von", k));
    v.gain_db = r.f(KS_EL(DoublerVoice, "vgain", k));
    v.pan = r.pct(KS_EL(DoublerVoice, "vpan", k));
    v.delay_ms = r.f(KS_EL(DoublerVoice, "vdel", k));
    v.detune_cents = r.f(KS_EL(DoublerVoice, "vdet", k));
    v.depth = r.pct(KS_EL(DoublerVoice, "vdep", k));
    v.rate = r.f(KS_EL(DoublerVoice, "vrate", k));
    v.octave = r.i(KS_EL(DoublerVoice, "voct", k));
    v.character = r.f(KS_EL(DoublerVoice, "vchar", k));
    v.behind = behind_of(back, fb);
    v.front = front_of(back, fb);
    v.z = r.pct(KS_EL(DoublerVoice, "vz", k));
  }
  s.dbl_3d = r.b(pid("dbl3d"));
  // Solo and compare are editor state in the shared block. They start neutral here, and
  // block_settings adds them for the main chain alone, so copies keep these zeros.
  s.mb_solo = 0;
  s.img_solo = 0;
  s.mb_compare = false;
  s.img_compare = false;
  s.dbl_lc = r.f(pid("dbllc"));
  s.dbl_hc = r.f(pid("dblhc"));
  s.dbl_lc_slope = static_cast<Index>(r.clamped(pid("dbllcs"), 0, 3));
  s.dbl_hc_slope = static_cast<Index>(r.clamped(pid("dblhcs"), 0, 3));
  s.dbl_lc_reso = r.pct(pid("dbllcr"));
  s.dbl_hc_reso = r.pct(pid("dblhcr"));
  for (std::size_t k = 0; k < s.taps.size(); ++k) {
    Tap& t = s.taps[k];
    t.on = r.b(KS_EL(DelayTap, "pon", k));
    t.sixteenths = r.f(KS_EL(DelayTap, "ptime", k));
    t.level = r.pct(KS_EL(DelayTap, "plev", k));
    t.pan = r.pct(KS_EL(DelayTap, "ppan", k));
    t.high_cut = r.f(KS_EL(DelayTap, "pcut", k));
  }
  s.taps_mix = r.pct(pid("tapmix"));
  s.tap_mod_rate = r.f(pid("tapmr"));
  s.tap_mod_depth = r.pct(pid("tapmd"));
  s.lim_on = r.b(pid("lon"));
  s.lim_drive = r.f(pid("ldrv"));
  s.lim_release = r.f(pid("lrel"));
  s.mic_on = r.b(pid("micon"));
  s.mic_from = r.index_pos(pid("micfrom"));
  s.mic_to = r.index_pos(pid("micto"));
  s.mic_amt = r.pct(pid("micamt"));
  s.mic_from_db = r.index_pos(pid("micfromdb"));
  s.mic_to_db = r.index_pos(pid("mictodb"));
  s.mic_from_sw = r.index_pos(pid("micfromsw"));
  s.mic_to_sw = r.index_pos(pid("mictosw"));
  s.mic_dist = r.f(pid("micdist"));
  s.clip_on = r.b(pid("clipon"));
  s.clip_push = r.f(pid("clipdrv"));
  s.clip_soft = r.pct(pid("clipsoft"));
  s.out_mode = r.index(pid("omode"));
  s.dbl_on = r.b(pid("dbl_on"));
  s.dly_on = r.b(pid("dly_on"));
  s.rev_on = r.b(pid("rev_on"));
  s.dbl_sec = r.pct(pid("dblsec"));
  s.dly_sec = r.pct(pid("dlysec"));
  s.rev_sec = r.pct(pid("revsec"));
  s.dly_duck = r.pct(pid("dlyduck"));
  s.rev_duck = r.pct(pid("revduck"));
  s.rev_lc = r.f(pid("revlc"));
  s.rev_hc = r.f(pid("revhc"));
  s.rev_width = r.pct(pid("revwid"));
  s.harm_sec = r.pct(pid("hsec"));
  s.harm_lead = harm_lead_gain(r.f(pid("hlead")));
  s.harm_tone = r.pct(pid("hbtone"));
  s.harm_dist = r.pct(pid("hbdist"));
  s.harm_glue = r.pct(pid("hbglue"));
  s.gate_range = r.f(pid("grange"));
  s.gate_release = r.f(pid("grel"));
  s.breath = r.pct(pid("breath"));
  static constexpr float hum_hz[3] = {0.0f, 50.0f, 60.0f};
  // The clamp keeps the choice inside the three-entry table: 1 gives 50 Hz, and 2 or more gives 60
  // Hz.
  s.dehum = hum_hz[r.clamped(pid("dehum"), 0, 2)];
  s.oversample = r.b(pid("os"));
  s.os_tone = r.byte(pid("os_tone"));
  s.os_fx = r.byte(pid("os_fx"));
  s.true_peak = r.b(pid("tp"));
  s.lmatch = r.b(pid("lmatch"));
  s.cmp_ref = 0.0f;
  s.declick = r.pct(pid("declick"));
  s.comp_kind = r.index(pid("ckind"));
  {
    const float hz = r.f(pid("schpf"));
    // The bottom of the range is stored as 0: a value of 20 becomes 0, while 80 stays 80.
    s.sc_hpf = hz <= 20.5f ? 0.0f : hz;
  }
  s.comp2_on = r.b(pid("c2_on"));
  s.comp2_kind = r.index(pid("c2kind"));
  s.comp_knee = r.f(pid("knee"));
  s.comp2_knee = r.f(pid("knee2"));
  s.mb_up = r.pct(pid("mbup"));
  s.mb_depth = r.pct(pid("mbdep"));
  s.comp2_thresh = r.f(pid("thr2"));
  s.comp2_ratio = r.f(pid("ratio2"));
  s.comp2_attack = r.f(pid("atk2"));
  s.comp2_release = r.f(pid("rel2"));
  s.comp2_makeup = r.f(pid("mkup2"));
  s.ds_freq = r.f(pid("dsfreq"));
  s.deess2 = r.pct(pid("deess2"));
  s.ds_freq2 = r.f(pid("dsfreq2"));
  s.ds_listen = r.b(pid("dslisten"));
  s.ds_smart = r.b(pid("dssmart"));
  s.sat_kind = r.index(pid("satk"));
  s.sat_kind2 = r.index(pid("satk2"));
  s.sat_blend = r.pct(pid("satbl"));
  s.tilt = r.f(pid("tilt"));
  s.exciter = r.pct(pid("exc"));
  s.exc_freq = r.f(pid("excf"));
  s.dbl_rand = r.f(pid("dblrnd"));
  s.echo_ms_mode = r.b(pid("echoms"));
  s.echo_ms = r.f(pid("echot"));
  s.throw_mode = r.b(pid("thrmode"));
  s.throw_ = r.b(pid("throw"));
  s.echo_drive = r.pct(pid("echodrv"));
  s.echo_pitch = r.f(pid("echoptc"));
  s.sweep_depth = r.pct(pid("sweepd"));
  s.sweep_rate = r.f(pid("sweepr"));
  s.rev_kind = r.index(pid("revk"));
  s.shimmer = r.pct(pid("shim"));
  s.rev_reverse = r.pct(pid("revrev"));
  s.freeze = r.b(pid("freeze"));
  s.freeze_vocal = r.b(pid("frzvoc"));
  s.freeze_beat = r.b(pid("frzbt"));
  // A stand-alone read gets the standard order; fill_settings replaces it with the shared one.
  s.order = dsp::kStandardChainOrder;
  // The target exists only while the switch is on. Without the reset, a reused record would keep
  // the last target after switching off.
  if (r.b(pid("aut_on")))
    s.auto_loud = r.f(pid("aut_tgt"));
  else
    s.auto_loud.reset();
  s.auto_center = r.b(pid("aut_ctr"));
  read_rev_layer(r, s.rev_layers[0], layer_b);
  read_rev_layer(r, s.rev_layers[1], layer_c);
  s.haas = r.f(pid("haas"));
  s.autopan_depth = r.pct(pid("apd"));
  s.autopan_rate = r.f(pid("apr"));
  for (std::size_t k = 0; k < s.rack.size(); ++k) {
    SlotSettings& sl = s.rack[k];
    sl.kind = r.index(KS_EL(RackSlot, "rkk", k));
    sl.on = r.b(KS_EL(RackSlot, "rko", k));
    sl.mix = r.pct(KS_EL(RackSlot, "rkm", k));
    sl.a = r.f(KS_EL(RackSlot, "rka", k));
    sl.b = r.f(KS_EL(RackSlot, "rkb", k));
    sl.c = r.f(KS_EL(RackSlot, "rkc", k));
    sl.d = r.f(KS_EL(RackSlot, "rkd", k));
    sl.e = r.f(KS_EL(RackSlot, "rke", k));
    sl.f = r.f(KS_EL(RackSlot, "rkf", k));
    sl.dly_ms = r.f(KS_EL(RackSlot, "rkg", k));
  }
  s.rack_on = r.b(pid("rk_on"));
  s.rack_mix = r.pct(pid("rkmix"));
  s.mb_on = r.b(pid("mb_on"));
  s.mb[0] = {r.f(pid("mbt1")), r.f(pid("mbr1")), r.f(pid("mbg1"))};
  s.mb[1] = {r.f(pid("mbt2")), r.f(pid("mbr2")), r.f(pid("mbg2"))};
  s.mb[2] = {r.f(pid("mbt3")), r.f(pid("mbr3")), r.f(pid("mbg3"))};
  s.sm_on = r.b(pid("sm_on"));
  s.sm.amount = r.pct(pid("sm_amt"));
  s.sm.mode = r.index(pid("sm_mode"));
  s.sm.regions = {r.pct(pid("sm_lo")), r.pct(pid("sm_mid")), r.pct(pid("sm_hi"))};
  s.sm.xlo = r.f(pid("sm_xlo"));
  s.sm.xhi = nan_safe_upper(r.f(pid("sm_xhi")), s.sm.xlo);
  s.sm_listen = r.b(pid("sm_lis"));
  s.mb_xlo = r.f(pid("mbxl"));
  s.mb_xhi = nan_safe_upper(r.f(pid("mbxh")), s.mb_xlo);
  s.mb_attack = r.f(pid("mbatk"));
  s.mb_release = r.f(pid("mbrel"));
  s.ms_side_lc = r.f(pid("mslc"));
  s.ms_side_air = r.f(pid("msair"));
  s.ms_mid_pres = r.f(pid("mspres"));
  s.throat = r.pct(pid("throat"));
  s.nasal = r.pct(pid("nasal"));
  s.rider_mode = r.index(pid("rdmode"));
  s.rider_target = r.f(pid("rdtgt"));
  s.rider_range = r.f(pid("rdrng"));
  s.rider_speed = r.pct(pid("rdspd"));
  s.rider_read_db = r.f(pid("rdgain"));
  s.duck_from_sc = r.b(pid("ducksc"));
  s.duck_both = r.b(pid("duckboth"));
  s.duck_off = r.b(pid("duckoff"));
  s.match_on = r.b(pid("mt_on"));
  s.match_amt = r.pct(pid("mtamt"));
  for (std::size_t k = 0; k < s.match_g.size(); ++k) s.match_g[k] = r.f(KS_EL(MatchEq, "mtg", k));
  s.pocket_on = r.b(pid("pk_on"));
  s.pocket_amt = r.pct(pid("pkamt"));
  s.pocket_max = r.f(pid("pkmax"));
  s.pitch_edit_on = r.b(pid("pe_on"));
  s.capture_on = false;
  // 255 stands for no capture point; fill_settings works out the real one once the chain order is
  // known.
  s.capture_at = 255;
  // Relies on the eight pad switches having consecutive positions: pad 3 is read at "pad1" + 2.
  for (std::size_t k = 0; k < s.pads.size(); ++k) s.pads[k] = r.b(pid("pad1") + k);
  s.athrow_mode = r.byte(pid("athrow"), 0, 3);
  s.fx_tempo = 0.0;
  s.athrow_level = r.pct(pid("athrowlv"));
  // A choice of 0, 1 or 2 becomes 1, 2 or 4; the clamp also bounds the shift.
  s.athrow_every = 1u << static_cast<unsigned>(r.clamped(pid("athrowev"), 0, 2));
  s.restore.noise = r.b(pid("rnoise"));
  s.restore.noise_amt = r.pct(pid("rnamt"));
  s.restore.room = r.b(pid("rroom"));
  s.restore.room_amt = r.pct(pid("rramt"));
  s.restore.room_size = r.f(pid("rrsize"));
  s.restore.fast = r.b(pid("rfast"));
  s.restore.listen = r.b(pid("rlisten"));
  // Neutral values for the case that no lead is present; block_settings overwrites the four bus
  // values when there is one.
  s.bus_duck_db = 0.0f;
  s.bus_carve = 0.0f;
  s.bus_lead = 0.0f;
  s.bus_lead_pres = 0.0f;
  s.cpu_probe = false;

  // 3. Widths, muted by "place-off".
  std::uint32_t off = place_off_bits(fields);
  for (std::size_t k = 0; k < s.sec_width.size(); ++k) {
    s.sec_width[k] = 1.0f;
    // The three steps rank the sources: neutral 1, then the parameter if the slot has one, then
    // place-off, which puts the width back to 1 whatever the parameter says.
    if (width_ids[k] != kNoPlace) s.sec_width[k] = r.pct(width_ids[k]);
    if (((off >> k) & 1u) != 0) s.sec_width[k] = 1.0f;
  }

  // 4. Perform pads: built-in, then the stored configurations in order.
  builtin_pads(s.pad_fx);
  if (fields != nullptr) {
    fields->pad_cfg.try_visit([&s](const std::vector<presets::PadConfig>& list) {
      // A short list leaves the remaining pads at their built-in sounds, and entries past the last
      // pad are ignored.
      const std::size_t n = std::min(list.size(), s.pad_fx.size());
      for (std::size_t k = 0; k < n; ++k) {
        const auto& c = list[k];
        // The effect code is capped at 40; the other values are copied as stored.
        s.pad_fx[k] = {std::min<Index>(c.effect, 40), c.a, c.b, c.c, c.mix};
      }
    });
  }

  // 5. Pans, with a second look at "place-off" (the editor may have changed it meanwhile;
  //    each read stands on its own).
  off = place_off_bits(fields);
  for (std::size_t k = 0; k < s.sec_pan.size(); ++k) {
    // Slots without a pan parameter sit in the centre, and a set place-off bit brings the rest
    // there too.
    s.sec_pan[k] = pan_ids[k] != kNoPlace ? r.pct(pan_ids[k]) : 0.0f;
    if (((off >> k) & 1u) != 0) s.sec_pan[k] = 0.0f;
  }

  // 6. Arpeggiator; 7. tuner and harmony voices.
  s.arp = read_arp_settings(p, fields);
  read_tune(r, s.tune);
  // Needed after read_tune, which leaves the mask alone. The arpeggiator mask comes from the same
  // function, so tuner and arpeggiator agree on the notes here.
  s.tune.mask = scale_notes(p);
}

// Convenience form that starts from a default record instead of reusing one.
Settings read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept {
  Settings s;
  read_params_into_settings(p, fields, s);
  return s;
}

// ---- chunk records ------------------------------------------------------------------------

namespace {

// Returns the stored section code if that section comes before the tuner in the chain, otherwise
// 255. In an order of A, tuner, B a stored A is kept, while a stored B gives 255 because the tuner
// is met first.
std::uint8_t capture_point(const SettingsFields* fields, const dsp::ChainOrder& order) {
  std::uint8_t stored = 255;
  // Poisoned: no capture point, like the other stored values that fall back to built-ins.
  if (fields != nullptr) fields->pe_capture_at.visit([&stored](std::uint8_t v) { stored = v; });
  for (const std::uint8_t code : order) {
    if (code == dsp::kSecTune) return 255;  // reached the tuner first: capture at the input
    if (code == stored) return stored;
  }
  // Reached when the order contains neither the tuner nor the stored code.
  return 255;
}

// Ties a rate field to the positions of its sync switch and its division choice, so one loop can
// handle them all.
struct RateSync {
  std::size_t sync;
  std::size_t div;
  float Settings::*field;
};
// A further synced rate needs just a row here.
constexpr RateSync rate_syncs[] = {
    {pid("apsync"), pid("apdiv"), &Settings::autopan_rate},
    {pid("chosync"), pid("chodiv"), &Settings::chorus_rate},
    {pid("enssync"), pid("ensdiv"), &Settings::ens_rate},
    {pid("phasync"), pid("phadiv"), &Settings::phaser_rate},
};

}  // namespace

// Step order matters: the parameter read writes the whole record, sync then replaces the knob
// times, and the capture point is last because it depends on the final chain order.
void fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                   const SyncMap& sync, double bpm, Settings& s) noexcept {
  read_params_into_settings(p, fields, s);
  const dsp::ChainOrder stored = shared.order();
  s.order = dsp::normalize_chain_order(stored.data(), stored.size());

  const float tempo = static_cast<float>(clamp_tempo(bpm));
  for (std::size_t k = 0; k < kSyncSlotCount; ++k) {
    // A negative entry leaves the time read from the knob in place.
    if (sync[k] < 0) continue;
    // Overwrites the knob value with the tempo-based one, already inside the slot's limits.
    if (float* field = slot_field(s, k)) *field = synced_time_ms(k, sync[k], tempo);
  }

  const Reader r(p);
  // The tempo has been clamped above, so a NaN from the host does not reach the rates.
  const float beats_per_second = tempo / 60.0f;
  for (const auto& rs : rate_syncs) {
    if (!r.b(rs.sync)) continue;
    const auto d = static_cast<std::size_t>(r.clamped(rs.div, 0, 15));
    // Cycles per second: at 120 bpm there are 2 beats per second, so a division of half a beat
    // gives a rate of 4 and one of four beats gives 0.5.
    s.*rs.field = beats_per_second / params::sync_rate_table[d].beats;
  }

  // Must follow the assignment of s.order, not the raw shared order, so that the capture point
  // fits the chain that will run.
  s.capture_at = capture_point(fields, s.order);
}

// By-value form for callers without a record to reuse.
Settings fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                       const SyncMap& sync, double bpm) noexcept {
  Settings s;
  fill_settings(p, fields, shared, sync, bpm, s);
  return s;
}

// Full record for the main chain in one block. fill_settings runs first because it resets the live
// fields; anything set before it would be lost.
void block_settings(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                    const SettingsShared& shared, Settings& s) noexcept {
  const Reader r(main);
  // Tempo sources by rank: the lead's tempo, then the instance's own if switched on, then the
  // host's. fx_tempo stays 0 in the host case, so a non-zero value marks a tempo that replaces the
  // host's.
  double tempo = in.host_tempo;
  double fx_tempo = 0.0;
  if (in.lead_tempo) {
    tempo = fx_tempo = *in.lead_tempo;
  } else if (r.b(pid("tmpown"))) {
    tempo = fx_tempo = r.raw(pid("tmpbpm"));
  }
  fill_settings(main, fields, shared, shared.sync_map(0), tempo, s);
  // Set after fill_settings, which writes 0 into this field. The value is the unclamped source
  // tempo; the limits are applied inside fill_settings to its own copy.
  s.fx_tempo = fx_tempo;

  // The reference level is passed on only while level matching is on and not on hold; otherwise it
  // is 0.
  s.cmp_ref = s.lmatch && shared.lmatch_hold.load(std::memory_order_relaxed) == 0
                  ? shared.lmatch_ref.load(std::memory_order_relaxed)
                  : 0.0f;
  // Loaded once, so the test and the call see the same mask. It works on switches already read
  // from the parameters, and zero means no mask is in force.
  if (const std::uint64_t mask = shared.section_mask.load(std::memory_order_relaxed); mask != 0)
    apply_section_mask(s, mask);
  s.mb_solo = shared.mb_solo.load(std::memory_order_relaxed);
  s.img_solo = shared.img_solo.load(std::memory_order_relaxed);
  // One byte carries both compare flags, so they are read together: 1 is mb, 2 is img and 3 is
  // both.
  const std::uint8_t cmp = shared.compare.load(std::memory_order_relaxed);
  s.mb_compare = (cmp & 1u) != 0;
  s.img_compare = (cmp & 2u) != 0;

  // Without a lead the bus fields keep the zeros written by the parameter read, even if the bus
  // controls are turned up.
  if (in.lead_present) {
    s.bus_duck_db = r.f(pid("busduck"));
    s.bus_carve = r.pct(pid("buscarve"));
    s.bus_lead = in.lead_level;
    s.bus_lead_pres = in.lead_level2;
    // Following the lead's key replaces the tuner's key and mask as a pair; the arpeggiator keeps
    // the key and mask of its own parameters.
    if (r.b(pid("buskey"))) {
      s.tune.key = in.lead_key;
      s.tune.mask = in.lead_notes;
    }
  }
  // Can only switch oversampling on; the parameter's own "on" is left as it is.
  if (in.best_quality) s.oversample = true;

  s.tune.held = in.tune_held;
  s.arp.held = in.arp_held;
  // A stop request from the shared block wins over the parameter, which itself stays unchanged.
  if (shared.arp_stop.load(std::memory_order_relaxed) != 0) s.arp.on = false;
  s.arp.played = in.played;
  // The count is limited to 16, whatever the input reports.
  s.arp.played_n = std::min<std::uint8_t>(in.played_n, 16);
  s.capture_on = in.capture_on;
  s.cpu_probe = in.stage_timing;
}

// Prepares one record per copy. A copy starts from its own parameter set, takes a few values from
// the main record, and keeps only the sections it holds. The main record should therefore be
// filled for this block first.
void copy_block_settings(const CopyInputs& in, const Settings& main, CopySettings& out) noexcept {
  for (std::size_t n = 0; n < kCopyCount; ++n) {
    const auto& held = in.held[n];
    const params::VocalParams* set = in.sets[n];
    const bool any = std::find(held.begin(), held.end(), true) != held.end();
    // A copy with nothing held, no parameter set or no shared block is emptied, so a record from
    // an earlier block does not linger.
    if (!any || set == nullptr || in.shared == nullptr) {
      out[n].reset();
      continue;
    }
    // Builds a fresh record in place, so nothing survives from the copy's previous block.
    Settings& c = out[n].emplace();
    const double tempo = in.lead_tempo ? *in.lead_tempo : in.host_tempo;
    // Map 0 is the main chain's, hence n + 1: copy 0 reads map 1.
    fill_settings(*set, in.fields[n], *in.shared, in.shared->sync_map(n + 1), tempo, c);

    // These follow the main chain rather than the copy's own parameters, so bypass, duck source
    // and effect tempo act on main and copies alike.
    c.bypass = main.bypass;
    c.duck_from_sc = main.duck_from_sc;
    c.fx_tempo = main.fx_tempo;

    const auto has = [&held](CopyableSection k) { return held[static_cast<std::size_t>(k)]; };
    // One held section covers five switches: dyn, ds, comp2, mb and sm.
    const bool dyn = has(CopyableSection::Dynamics);
    // Both conditions count: holding a section does not turn it on if the copy's own switch is
    // off.
    c.eq_on = c.eq_on && has(CopyableSection::Eq);
    c.dyn_on = c.dyn_on && dyn;
    c.ds_on = c.ds_on && dyn;
    c.comp2_on = c.comp2_on && dyn;
    c.mb_on = c.mb_on && dyn;
    c.sm_on = c.sm_on && dyn;
    c.tone_on = c.tone_on && has(CopyableSection::Tone);
    c.fx_on = c.fx_on && has(CopyableSection::Fx);
    c.rack_on = c.rack_on && has(CopyableSection::Rack);
    c.dly_on = c.dly_on && has(CopyableSection::Delay);
    c.rev_on = c.rev_on && has(CopyableSection::Reverb);
    // Delay and reverb share this switch, so holding either one is enough.
    c.space_on = has(CopyableSection::Delay) || has(CopyableSection::Reverb);

    // A copy is one section's processing only: levels, output stages and the voice tools
    // belong to the main chain.
    c.input_db = 0.0f;
    c.output_db = 0.0f;
    c.out_pan = 0.0f;
    c.mix = 1.0f;
    c.pads.fill(false);
    // These switches were just read from the copy's own set and may be on, so they have to be
    // cleared after fill_settings, not before.
    c.clean_on = c.eq_linear = c.img_on = c.lim_on = c.dbl_on = false;
    c.oversample = c.true_peak = c.lmatch = c.freeze = c.auto_center = false;
    c.match_on = c.pocket_on = c.pitch_edit_on = c.capture_on = c.cpu_probe = false;
    // Turning the tuner off is not enough: harmony has a switch of its own.
    c.tune.enabled = false;
    c.tune.harm_enabled = false;
    c.arp.on = false;
    c.out_mode = 0;
    c.rider_mode = 0;
    c.athrow_mode = 0;
    c.cmp_ref = c.ms_side_lc = c.ms_side_air = c.ms_mid_pres = 0.0f;
    c.bus_duck_db = c.bus_carve = 0.0f;
    // Replaces the stored section options that the parameter read put in, as copies run with the
    // defaults.
    c.stage_opts.fill(kDefaultCopyOpt);
    // An empty option means no loudness target; the copy's parameters may have set one.
    c.auto_loud.reset();
  }
}

// By-value form; the result starts with no copies and goes through the same in-place function.
CopySettings copy_block_settings(const CopyInputs& in, const Settings& main) noexcept {
  CopySettings out;
  copy_block_settings(in, main, out);
  return out;
}

#undef KS_EL

}  // namespace kavo::settings
