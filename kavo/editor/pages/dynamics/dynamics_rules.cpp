/*
 * Holds the decisions behind the dynamics page: which edits switch a part on, how readings become
 * texts and bar lengths, and when the rider's gain is written out. The watcher compares the
 * parameters with the snapshot it left in the page state on its last call, so it must run once per
 * drawn frame. The formatting functions keep no state and put 0 in place of readings that are not
 * finite, except for the frequency labels, which come out empty. Writing the rider's gain needs
 * toggle_rider_writing to have opened the gesture first.
 */
#include "kavo/editor/pages/dynamics/dynamics_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/picker_layout.h"

namespace kavo::editor {
namespace {

constexpr std::array<ParamRef, 7> kComp2Params = {"thr2", "ratio2", "atk2", "rel2", "mkup2", "knee2", "c2kind"};
constexpr std::array<ParamRef, 15> kMultibandParams = {"mbt1", "mbr1", "mbg1", "mbt2",  "mbr2",  "mbg2", "mbt3", "mbr3",
                                                       "mbg3", "mbxl", "mbxh", "mbatk", "mbrel", "mbup", "mbdep"};
constexpr std::array<ParamRef, 3> kRiderParams = {"rdtgt", "rdrng", "rdspd"};
constexpr std::array<ParamRef, 7> kSmoothParams = {"sm_amt", "sm_mode", "sm_lo", "sm_mid", "sm_hi", "sm_xlo", "sm_xhi"};
// The longest of the four lists sets the size limit; a list that outgrows it would overrun the
// values that read_watched fills.
static_assert(kMultibandParams.size() == kMaxWatched);

// A group's position is its bit in the mask from watched_switch_ons: an edit in MULTIBAND sets bit
// 1, value 2. No group lists its own switch among its parameters, so switching a part off by hand
// is not taken for an edit that turns it back on.
constexpr std::array<WatchedGroup, kWatchedGroups> kGroups = {{
    {"COMP 2", kComp2Params, "c2_on", 1},
    {"MULTIBAND", kMultibandParams, "mb_on", 1},
    {"VOCAL RIDER", kRiderParams, "rdmode", 1},
    {"SMOOTH", kSmoothParams, "sm_on", 1},
}};

// Indexed by compressor_type_index, so the order has to follow the values of the type parameters.
constexpr std::array<CompressorType, kCompressorTypes> kTypes = {{
    {"VCA", "firm control"},
    {"FET", "fast peaks"},
    {"Opto", "smooth leveling"},
    {"Clean", "clean leveling"},
    {"Vari-Mu", "tube warmth"},
    {"Glue", "bus glue"},
    {"Peak", "the top peaks"},
    {"Feedback", "vintage smoothing"},
    {"Diode", "grit"},
    {"Upward", "lifting quiet words"},
}};

constexpr std::array<MultibandBand, 3> kBands = {{
    {"LOW", {"mbt1", "mbr1", "mbg1"}, Slot::accent1},
    {"MID", {"mbt2", "mbr2", "mbg2"}, Slot::accent3},
    {"HIGH", {"mbt3", "mbr3", "mbg3"}, Slot::accent2},
}};

bool same_list(const WatchList& a, const WatchList& b) {
  // A different count means that a parameter appeared or vanished, which is treated as a change.
  if (a.size != b.size) return false;
  for (std::size_t i = 0; i < a.size; ++i)
    if (!(a.values[i] == b.values[i])) return false;  // a NaN compares unequal
  return true;
}

// The value that switches a group's section on: 1 for a switch, the choice's place on the
// travel for a mode.
float switch_on_value(const ctclap::Param& p, std::int32_t choice) {
  if (p.kind() != ctclap::ParamKind::Int) return 1.0f;
  const auto& i = static_cast<const ctclap::IntParam&>(p);
  return choice_normalized(choice, i.min(), i.max());
}

std::string frequency_text(float hz) {
  // 2500 reads as "2.5 kHz" and 400 as "400 Hz"; exactly 1000 already uses kHz.
  return hz >= 1000.0f ? fmt::format("{:.1f} kHz", hz / 1000.0f) : fmt::format("{:.0f} Hz", hz);
}

}  // namespace

const std::array<WatchedGroup, kWatchedGroups>& watched_groups() { return kGroups; }

void read_watched(const EditorState& st, WatchLists& out) {
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    WatchList& list = out.lists[g];
    // The lists are refilled from the start, so `out` may be reused. A missing parameter is
    // skipped and the later ones move up, which is why same_list compares sizes first.
    list.size = 0;
    for (const ParamRef id : kGroups[g].params) {
      const ctclap::Param* p = param_by_id(st, id);
      if (p == nullptr) continue;
      list.values[list.size++] = static_cast<float>(p->normalized());
    }
  }
  out.count = static_cast<std::uint8_t>(kGroups.size());
}

std::uint8_t watched_switch_ons(const WatchLists& snapshot, const WatchLists& current, bool pointer_in_use,
                                bool consecutive) {
  // A change counts only with a mouse button in use and the page drawn in the frame before;
  // otherwise it may come from elsewhere. The count test refuses a snapshot without one list per
  // group.
  if (!pointer_in_use || !consecutive || snapshot.count != kWatchedGroups) return 0;
  std::uint8_t mask = 0;
  // Edits in COMP 2 and SMOOTH together give bits 0 and 3, so the mask is 9.
  for (std::size_t g = 0; g < kWatchedGroups; ++g)
    if (!same_list(snapshot.lists[g], current.lists[g])) mask = static_cast<std::uint8_t>(mask | (1u << g));
  return mask;
}

void watch_dynamics_switches(EditorState& st, ctclap::ParamSetter& setter, bool pointer_in_use) {
  DynamicsPageState& page = page_state<DynamicsPageState>(st);
  WatchLists current;
  read_watched(st, current);
  // Has to be worked out before the next line overwrites the stored frame: 41 stored and 42 now is
  // consecutive, 40 is not.
  const bool consecutive = page.compressor_drawn_frame + 1 == st.frame_counter;
  page.compressor_drawn_frame = st.frame_counter;
  // UNDO or REDO clicked with the pointer puts values back, which edits nothing and switches
  // nothing on. It shows another stored step, or returns to the present by dropping the step it
  // stored when browsing began; a recorded edit does neither.
  const UndoHistory& h = st.history;
  const bool put_back = (h.position && h.position != page.history_position) ||
                        (!h.position && page.history_position && h.snapshots.size() < page.history_steps);
  // Updated after the test above, which needs the position and the step count from the previous
  // call.
  page.history_position = h.position;
  page.history_steps = h.snapshots.size();
  const std::uint8_t edited =
      watched_switch_ons(page.compressor_snapshot, current, pointer_in_use && !put_back, consecutive);
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    if ((edited & (1u << g)) == 0) continue;
    ctclap::Param* sw = param_by_id(st, kGroups[g].switch_id);
    // Off is 0 for the switches and for the rider's mode alike.
    if (sw == nullptr || !(sw->plain() < 0.5)) continue;
    // The switch goes on through the normal parameter edit, and a line in the assistant chat tells
    // the user about it.
    set_param_normalized(st, setter, *sw, switch_on_value(*sw, kGroups[g].on_choice));
    st.assistant_chat.push_back(ChatLine{0, fmt::format(fmt::runtime(kSwitchedOnNotice), kGroups[g].name)});
  }
  // Replaced on every call, also when nothing was switched, so a change made without the pointer
  // is absorbed and not mistaken for an edit on a later frame.
  page.compressor_snapshot = current;
}

const std::array<CompressorType, kCompressorTypes>& compressor_types() { return kTypes; }

std::size_t compressor_type_index(double value) {
  if (!(value > 0.0)) return 0;
  // Rounds to the nearest type, so 2.4 gives 2 and 2.5 gives 3. The upper limit is applied while
  // the value is still a double, before a cast that could not represent a huge one. NaN and
  // negative values have already returned 0.
  return static_cast<std::size_t>(std::min(std::floor(value + 0.5), static_cast<double>(kCompressorTypes - 1)));
}

std::string compressor_character(double comp1_type, double comp2_type) {
  const CompressorType& a = kTypes[compressor_type_index(comp1_type)];
  const CompressorType& b = kTypes[compressor_type_index(comp2_type)];
  // Types 0 and 2 give "VCA into Opto =", "firm control, then" and "smooth leveling" on three
  // lines; the page's splitter has room for exactly three.
  return fmt::format("{} into {} =\n{}, then\n{}", a.name, b.name, a.description, b.description);
}

std::string gr_meter_text(float db) {
  const float v = std::max(finite_or_zero(db), 0.0f);
  // Below 0.05 the number would round to zero, so the sign is dropped to avoid showing "-0.0".
  return v >= 0.05f ? fmt::format("-{:.1f}", v) : std::string("0.0");
}

float gr_meter_fill(float db) { return std::clamp(std::max(finite_or_zero(db), 0.0f) / 20.0f, 0.0f, 1.0f); }

float cut_bar_length(float cut_db, float height) {
  // The minimum of one point keeps an idle band visible as a stub; the scale is full at 12 dB.
  return std::max(1.0f, std::clamp(finite_or_zero(cut_db) / 12.0f, 0.0f, 1.0f) * height);
}

// The same 0.5 dB limit decides the hover and status texts, so a lit bar and a text naming a cut
// go together.
Slot cut_bar_colour(float cut_db) { return finite_or_zero(cut_db) > 0.5f ? Slot::accent2 : Slot::meter_track; }

std::optional<std::size_t> most_cut_band(std::span<const float> cuts) {
  std::optional<std::size_t> best;
  float most = 0.0f;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const float c = finite_or_zero(cuts[i]);
    // Strictly greater, so the first of equal cuts wins and a list without a positive cut gives no
    // band: {0, 3, 3} returns 1.
    if (c > most) {
      most = c;
      best = i;
    }
  }
  return best;
}

std::string deesser_view_hover(std::span<const float> freqs, std::span<const float> cuts) {
  const std::optional<std::size_t> band = most_cut_band(cuts);
  // The order matters: `band` is tested before it is used as an index, and its bound in `freqs`
  // before that list is read.
  if (!band || !(finite_or_zero(cuts[*band]) > 0.5f) || *band >= freqs.size()) return std::string(kWhereItCutsIdle);
  return fmt::format(
      "SMART de-esser: cutting most at {:.1f} kHz ({:.1f} dB) right now \u00b7 bars hang down by how much each band "
      "is cut",
      finite_or_zero(freqs[*band]) / 1000.0f, finite_or_zero(cuts[*band]));
}

std::string khz_label(float hz) {
  // Before the audio side has published a band, there is no frequency to show.
  if (!(hz > 0.0f) || !std::isfinite(hz)) return {};
  return fmt::format("{:.1f}k", hz / 1000.0f);
}

// Labels regions 0, 3, 6 and so on up to 18, and region 19 as well.
bool smooth_region_labelled(std::size_t region) { return region % 3 == 0 || region == 19; }

std::string smooth_region_label(float hz) {
  if (!(hz > 0.0f) || !std::isfinite(hz)) return {};
  return hz >= 1000.0f ? fmt::format("{:.1f}k", hz / 1000.0f) : fmt::format("{:.0f}", hz);
}

SmoothStatus smooth_status(std::span<const float> freqs, std::span<const float> cuts) {
  const std::optional<std::size_t> region = most_cut_band(cuts);
  if (!region || !(finite_or_zero(cuts[*region]) > 0.5f) || *region >= freqs.size())
    return {"nothing sticking out", false};
  return {
      fmt::format("-{:.1f} dB at {}", finite_or_zero(cuts[*region]), frequency_text(finite_or_zero(freqs[*region]))),
      true};
}

std::int32_t rider_mode_index(double value) {
  if (!(value > 0.0)) return 0;
  // Rounded and limited like compressor_type_index, here to the last rider mode.
  return static_cast<std::int32_t>(std::min(std::floor(value + 0.5), static_cast<double>(kRiderModes - 1)));
}

bool rider_mode_writes(double value) {
  const std::int32_t m = rider_mode_index(value);
  // Judged after rounding, so 1.6 counts as mode 2 and does not write.
  return m != 0 && m != 2;
}

std::string rider_gain_text(float db) { return fmt::format("{:+.1f} dB", finite_or_zero(db)); }

float rider_dot_fraction(float db) { return std::clamp(finite_or_zero(db) / 12.0f, -1.0f, 1.0f); }

void write_rider_gain(EditorState& st, ctclap::ParamSetter& setter, float rider_gain_db) {
  ctclap::Param* gain = page_state<DynamicsPageState>(st).rider_writing.param();
  // Both are needed: the button must have started the writing, and there must be a parameter to
  // receive the value.
  if (!page_state<DynamicsPageState>(st).rider_writing.on() || gain == nullptr) return;
  const ctclap::Param* mode = param_by_id(st, "rdmode");
  if (mode == nullptr || !rider_mode_writes(mode->plain())) return;
  // The parameter's own range turns the decibels into its travel; the gesture is the one the
  // button opened.
  setter.set(*gain, finite_or_zero(rider_gain_db));
}

void toggle_rider_writing(EditorState& st, ctclap::ParamSetter& setter) {
  if (page_state<DynamicsPageState>(st).rider_writing.on()) {
    page_state<DynamicsPageState>(st).rider_writing.stop();
    return;
  }
  // Without the parameter no gesture is opened, and the button stays off.
  if (ctclap::Param* gain = param_by_id(st, "rdgain"))
    page_state<DynamicsPageState>(st).rider_writing.start(setter, *gain);
}

const std::array<MultibandBand, 3>& multiband_bands() { return kBands; }

GainBar gain_bar(float db, Slot band_colour) {
  // A positive value is gain reduction: its bar grows left and its number gets a minus, so 6 gives
  // half a bar and "-6.0 dB". A negative value is lift, grows right in the highlight colour and
  // reads "+".
  const float m = finite_or_zero(db);
  GainBar b;
  if (std::fabs(m) < 0.05f) {
    // What reads as 0.0 dB draws no sliver either.
  } else if (m >= 0.0f) {
    b.from = -kGainBarHalf * std::clamp(m / 12.0f, 0.0f, 1.0f);
    b.fill = band_colour;
  } else {
    // `m` is negative here, so the ratio is positive and needs only the upper limit.
    b.to = kGainBarHalf * std::min(1.0f, -m / 12.0f);
    b.fill = Slot::highlight;
  }
  if (std::fabs(m) < 0.05f) {
    b.text = "0.0 dB";
    b.text_colour = Slot::text_dim;
  } else {
    b.text = m > 0.0f ? fmt::format("-{:.1f} dB", m) : fmt::format("+{:.1f} dB", -m);
    b.text_colour = band_colour;
  }
  return b;
}

}  // namespace kavo::editor
