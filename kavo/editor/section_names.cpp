#include "kavo/editor/section_names.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/undo_history.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/key_vocab.h"

namespace kavo::editor {

namespace {

struct NameGroup {
  std::string_view section;
  std::span<const std::string_view> ids;
};

// Parameter groups: the part before "_" of an element identifier ("g_3", "hint_7").
constexpr std::string_view kEqParts[] = {"on", "t", "f", "g", "q", "dyn", "dthr", "drng"};
constexpr std::string_view kHarmonyParts[] = {"hon", "hint",  "hfor",  "hpan", "hlev", "hdel",
                                              "hsm", "hlock", "hback", "hfb",  "hz"};
constexpr std::string_view kDoublerParts[] = {"von",   "vgain", "vpan",  "vdel",  "vdet", "vdep",
                                              "vrate", "voct",  "vchar", "vback", "vfb",  "vz"};
constexpr std::string_view kDelayParts[] = {"pon", "ptime", "plev", "ppan", "pcut"};
constexpr std::string_view kRackParts[] = {"rkk", "rko", "rkm", "rka", "rkb", "rkc", "rkd", "rke", "rkf", "rkg"};
constexpr std::string_view kTuneParts[] = {"n"};

constexpr NameGroup kGroupTable[] = {
    {"EQ", kEqParts},       {"HARMONY", kHarmonyParts}, {"DOUBLER", kDoublerParts},
    {"DELAY", kDelayParts}, {"RACK", kRackParts},       {"TUNE", kTuneParts},
};

// Whole identifiers.
constexpr std::string_view kCleanupIds[] = {"cmix", "grange", "grel", "breath", "dehum", "declick",
                                            "c_on", "hpf",    "plos", "gate",   "lev",   "levt"};
constexpr std::string_view kEqIds[] = {"eqmix", "eqlin", "eq_on"};
constexpr std::string_view kDynamicsIds[] = {
    "dmix",   "dsmix",  "ckind",   "schpf", "c2_on",  "c2kind", "knee",    "knee2",    "mbup",   "mbdep",  "thr2",
    "ratio2", "atk2",   "rel2",    "mkup2", "dsfreq", "deess2", "dsfreq2", "dslisten", "mb_on",  "mbt1",   "mbr1",
    "mbg1",   "mbt2",   "mbr2",    "mbg2",  "mbt3",   "mbr3",   "mbg3",    "mbxl",     "mbxh",   "mbatk",  "mbrel",
    "sm_on",  "sm_amt", "sm_mode", "sm_lo", "sm_mid", "sm_hi",  "sm_xlo",  "sm_xhi",   "sm_lis", "rdmode", "rdtgt",
    "rdrng",  "rdspd",  "rdgain",  "d_on",  "thr",    "ratio",  "atk",     "rel",      "mkup",   "ds_on",  "deess"};
constexpr std::string_view kTuneIds[] = {"tmix",   "tmidi",  "vibd",    "vibr",  "vibdl", "trans", "octdnf",
                                         "octupf", "throat", "nasal",   "pe_on", "t_on",  "speed", "amt",
                                         "human",  "shift",  "formant", "octdn", "octup"};
constexpr std::string_view kHarmonyIds[] = {"hsec",   "hlead",   "hmidi",  "hbstyle", "hbtone", "hbdist",
                                            "hbglue", "hgender", "h_on",   "hmix",    "harm3d", "hroom",
                                            "hrsize", "hmotion", "hmrate", "hmsize",  "hmode",  "hhum"};
constexpr std::string_view kToneIds[] = {"emix", "os_tone", "satk",  "satk2", "satbl", "tilt", "exc",
                                         "excf", "e_on",    "drive", "low",   "pres",  "air"};
constexpr std::string_view kFxIds[] = {"fmix",      "os_fx",  "f_on",     "dist",    "distdrv", "disttype",
                                       "disttype2", "distbl", "disttone", "lofi",    "cho",     "chorate",
                                       "chosync",   "chodiv", "chodep",   "ens",     "ensrate", "enssync",
                                       "ensdiv",    "ensdep", "pha",      "pharate", "phasync", "phadiv"};
constexpr std::string_view kRackIds[] = {"rk_on", "rkmix"};
constexpr std::string_view kDoublerIds[] = {"dbl_on",  "dblsec", "dblrnd", "dbl3d", "droom", "drsize",
                                            "dmotion", "dmrate", "dmsize", "dbllc", "dblhc", "dbllcs",
                                            "dblhcs",  "dbllcr", "dblhcr", "dbl"};
constexpr std::string_view kDelayIds[] = {
    "dly_on", "dlysec",   "dlyduck",  "echoms", "echot", "thrmode", "throw", "echodrv", "echoptc", "sweepd",  "sweepr",
    "athrow", "athrowlv", "athrowev", "tapmix", "tapmr", "tapmd",   "dly",   "dlydiv",  "dlyfb",   "dlytone", "pp"};
constexpr std::string_view kReverbIds[] = {
    "rev_on", "revsec", "revduck", "revlc",  "revhc",    "revwid",  "revk", "shim",  "revrev", "freeze", "frzvoc",
    "frzbt",  "rb_on",  "rbk",     "rbl",    "rbs",      "rbp",     "rbd",  "rc_on", "rck",    "rcl",    "rcs",
    "rcp",    "rcd",    "rbw",     "rblc",   "rbhc",     "rbdu",    "rbsh", "rbrv",  "rcw",    "rclc",   "rchc",
    "rcdu",   "rcsh",   "rcrv",    "ducksc", "duckboth", "duckoff", "rev",  "rsize", "rdamp",  "rpre"};
constexpr std::string_view kImagerIds[] = {"imix",   "haas", "apd",  "apr",  "apsync", "apdiv",  "mslc", "msair",
                                           "mspres", "i_on", "wlow", "wmid", "whigh",  "spread", "xlow", "xhigh"};
constexpr std::string_view kOutputIds[] = {"out", "outpan", "ceil",  "lon",   "ldrv",  "lrel",  "omode", "os",
                                           "tp",  "lmatch", "mt_on", "mtamt", "pk_on", "pkamt", "pkmax"};

constexpr NameGroup kIdTable[] = {
    {"CLEANUP", kCleanupIds}, {"EQ", kEqIds},           {"DYNAMICS", kDynamicsIds},
    {"TUNE", kTuneIds},       {"HARMONY", kHarmonyIds}, {"TONE", kToneIds},
    {"FX", kFxIds},           {"RACK", kRackIds},       {"DOUBLER", kDoublerIds},
    {"DELAY", kDelayIds},     {"REVERB", kReverbIds},   {"IMAGER", kImagerIds},
    {"OUTPUT", kOutputIds},
};

constexpr std::string_view kOther = "OTHER";

using NameIndex = std::unordered_map<std::string_view, std::string_view>;

NameIndex index_of(std::span<const NameGroup> table) {
  NameIndex out;
  for (const NameGroup& g : table)
    for (const std::string_view id : g.ids) out.emplace(id, g.section);
  return out;
}

// Looked up for every parameter of a section preset apply: hashed once.
const NameIndex& group_index() {
  static const NameIndex index = index_of(kGroupTable);
  return index;
}
const NameIndex& id_index() {
  static const NameIndex index = index_of(kIdTable);
  return index;
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_blank(std::string_view s) {
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(s.size());
  while (i < n) {
    UChar32 c = 0;
    U8_NEXT(s.data(), i, n, c);
    if (c < 0 || !u_isUWhiteSpace(c)) return false;
  }
  return true;
}

constexpr std::array<std::string_view, 5> kChannelNames = {"both sides", "mid only", "sides only", "left only",
                                                           "right only"};

}  // namespace

std::string_view chain_code_name(std::uint8_t code) {
  return code < kChainCodeNames.size() ? kChainCodeNames[code].name : std::string_view{};
}
std::string_view chain_code_status_name(std::uint8_t code) {
  return code < kChainCodeNames.size() ? kChainCodeNames[code].status : std::string_view{};
}

std::optional<Rgb> copy_colour(std::uint8_t index) {
  if (index < 1 || index > kCopyColours.size()) return std::nullopt;
  return kCopyColours[index - 1];
}

std::string_view section_of_param(std::string_view id) {
  if (id.size() >= 3 && id.starts_with("arp")) return "KAVO ARP";
  const bool pan_width = presets::is_section_pan_width_key(id);
  if (pan_width) {
    if (const auto name = presets::chain_section_name(id)) return *name;
  } else if (const auto us = id.find('_'); us != std::string_view::npos && all_digits(id.substr(us + 1))) {
    const auto it = group_index().find(id.substr(0, us));
    return it != group_index().end() ? it->second : kOther;
  }
  const auto it = id_index().find(id);
  return it != id_index().end() ? it->second : kOther;
}

std::string joined_section_names(std::uint64_t mask) {
  std::string out;
  for (const SectionKindRow& row : kSectionKinds) {
    if ((mask >> row.solo_bit & 1u) == 0) continue;
    if (!out.empty()) out += " + ";
    out += row.name;
  }
  return out;
}

std::string chain_order_text(const EditorState& st) {
  std::string out;
  for (const std::uint8_t code : chain_order(st)) {
    out += chain_code_status_name(code);
    out += " > ";
  }
  out += "limiter";
  return out;
}

CopyDisplayName copy_display_name(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number) {
  using Names = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;
  const std::string_view kind_name = kCopyableNames[std::min<std::size_t>(copy_kind, kCopyableKinds - 1)];
  CopyDisplayName out{fmt::format("{} {}", kind_name, static_cast<unsigned>(copy_number) + 2), std::nullopt};
  const auto names = st.read_field<Names>("section-copies-names");
  if (!names) return out;
  const auto it = std::find_if(names->begin(), names->end(), [&](const auto& e) {
    return std::get<0>(e) == copy_kind && std::get<1>(e) == copy_number;
  });
  if (it == names->end()) return out;
  if (!is_blank(std::get<2>(*it))) out.name = std::get<2>(*it);
  out.colour = copy_colour(std::get<3>(*it));
  return out;
}

std::string copy_options_change_text(const model::CopyOpt& before, const model::CopyOpt& after) {
  std::vector<std::string> parts;
  if (after.parallel != before.parallel) parts.emplace_back(after.parallel ? "parallel" : "in series");
  if (after.chan != before.chan) parts.emplace_back(kChannelNames[std::min<std::size_t>(after.chan, 4)]);
  if (after.follow != before.follow) parts.emplace_back(after.follow != 0 ? "follows the voice" : "follow off");
  if (after.auto_match != before.auto_match)
    parts.emplace_back(after.auto_match ? "level match on" : "level match off");
  if (after.invert != before.invert) parts.emplace_back(after.invert ? "phase flipped" : "phase normal");
  if (std::fabs(after.trim_db - before.trim_db) > 0.01f) parts.push_back(fmt::format("trim {:+.1f} dB", after.trim_db));
  // The level is a linear gain: it reads in dB, as everywhere else it is shown.
  if (std::fabs(after.level - before.level) > 0.01f)
    parts.push_back(fmt::format("level {:+.1f} dB", 20.0f * std::log10(std::max(after.level, 0.0001f))));
  if (parts.empty() && std::fabs(after.thresh - before.thresh) > 0.01f) parts.emplace_back("threshold");
  if (parts.empty()) return "changed";
  std::string out = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    out += ", ";
    out += parts[i];
  }
  return out;
}

void reset_section_copy(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind,
                        std::uint8_t copy_number) {
  if (copy_kind >= kCopyableKinds || copy_number >= kCopyNumbers) return;
  const std::string prefix = params::copy_prefix(copy_number + 2);
  const std::string_view section = kCopyableNames[copy_kind];
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || !id.starts_with(prefix)) continue;
    if (section_of_param(std::string_view(id).substr(prefix.size())) != section) continue;
    restore_plain(st, setter, *p, p->default_plain());
  }
}

void move_section_in_chain(EditorState& st, std::span<const SectionKind> strip, float x0, std::uint8_t code,
                           float width, float gap, float drop_x) {
  st.section_drag = false;
  const dsp::ChainOrder now = chain_order(st);
  const auto from_it = std::find(now.begin(), now.end(), code);
  if (from_it == now.end()) return;
  const auto from = static_cast<std::size_t>(from_it - now.begin());

  const DropTarget drop = chain_drop_target(st, strip, x0, code, width, gap, drop_x);
  const std::optional<std::uint8_t> anchor = st.read_field<std::uint8_t>("harm-anchor");

  std::vector<std::uint8_t> moved(now.begin(), now.end());
  moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(from));
  const std::size_t last = dsp::kChainLength - 1;
  const std::size_t to = from < drop.index ? std::min(drop.index - 1, last) : std::min(drop.index, last);
  moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(std::min(to, moved.size())), code);
  const dsp::ChainOrder next = dsp::normalize_chain_order(moved.data(), moved.size());

  // A drop on its own place is no edit: no step, no label, no notice.
  if (next != now) {
    record_history_step(st);
    set_chain_order(st, next);
    const std::string_view name = chain_code_name(code);
    name_history_step(st, fmt::format("Moved {} in the chain", name));
    st.notices.push_back(fmt::format("Moved {} \u00b7 chain: {}", name, chain_order_text(st)));
  }

  // The harmony voices join after a section dropped on the first half of their slot; the
  // anchor moved away by a plain drop hands them back to TUNE.
  if (drop.side == DropTarget::Side::left) {
    st.edit_field<std::uint8_t>("harm-anchor", [&](std::uint8_t& a) { a = code; });
  } else if (anchor && *anchor == code) {
    st.edit_field<std::uint8_t>("harm-anchor", [](std::uint8_t& a) { a = 3; });
  }
}

}  // namespace kavo::editor
