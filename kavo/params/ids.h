// The identifiers of the CT KAVO parameter set in host order: 392 top-level identifiers
// with the seven nested arrays and the section-copy rows at their places. This order is the
// declaration order of the set and the order the host lists the parameters in; the
// identifiers are the keys of automation, saved states, presets and modulation routes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kavo/params/param_desc.h"

namespace kavo::params {

enum class Group : std::uint8_t {
  None,
  RackSlot,
  HarmonyVoice,
  MatchEq,
  DoublerVoice,
  DelayTap,
  EqBand,
  Note,
  SectionCopies,  // the rows of the four copy sets; no own parameters
};

struct InnerId {
  std::string_view id;
  ParamKind kind;
};

struct GroupDef {
  Group group;
  std::string_view word;  // "Rack Slot": element n sits in group "Rack Slot n"
  std::int32_t count;
  std::span<const InnerId> inner;
};

namespace detail {
using K = ParamKind;
inline constexpr InnerId rack_slot_inner[] = {{"rkk", K::Int},   {"rko", K::Bool},  {"rkm", K::Float}, {"rka", K::Float},
                                              {"rkb", K::Float}, {"rkc", K::Float}, {"rkd", K::Float}, {"rke", K::Float},
                                              {"rkf", K::Float}, {"rkg", K::Float}};
inline constexpr InnerId harmony_voice_inner[] = {{"hon", K::Bool},   {"hint", K::Int},   {"hfor", K::Float},
                                                  {"hpan", K::Float}, {"hlev", K::Float}, {"hdel", K::Float},
                                                  {"hsm", K::Int},    {"hlock", K::Bool}, {"hback", K::Bool},
                                                  {"hfb", K::Float},  {"hz", K::Float}};
inline constexpr InnerId match_eq_inner[] = {{"mtg", K::Float}};
inline constexpr InnerId doubler_voice_inner[] = {{"von", K::Bool},   {"vgain", K::Float}, {"vpan", K::Float},
                                                  {"vdel", K::Float}, {"vdet", K::Float},  {"vdep", K::Float},
                                                  {"vrate", K::Float}, {"voct", K::Int},   {"vchar", K::Float},
                                                  {"vback", K::Bool}, {"vfb", K::Float},   {"vz", K::Float},
                                                  {"vlock", K::Bool}};
inline constexpr InnerId delay_tap_inner[] = {
    {"pon", K::Bool}, {"ptime", K::Float}, {"plev", K::Float}, {"ppan", K::Float}, {"pcut", K::Float}};
inline constexpr InnerId eq_band_inner[] = {{"on", K::Bool},    {"t", K::Int},      {"f", K::Float},
                                            {"g", K::Float},    {"q", K::Float},    {"dyn", K::Bool},
                                            {"dthr", K::Float}, {"drng", K::Float}};
inline constexpr InnerId note_inner[] = {{"n", K::Int}};
}  // namespace detail

inline constexpr GroupDef group_defs[] = {
    {Group::RackSlot, "Rack Slot", 6, detail::rack_slot_inner},
    {Group::HarmonyVoice, "Harmony Voice", 7, detail::harmony_voice_inner},
    {Group::MatchEq, "Match EQ", 12, detail::match_eq_inner},
    {Group::DoublerVoice, "Doubler Voice", 4, detail::doubler_voice_inner},
    {Group::DelayTap, "Delay Tap", 6, detail::delay_tap_inner},
    {Group::EqBand, "EQ Band", 12, detail::eq_band_inner},
    {Group::Note, "Note", 12, detail::note_inner},
};

constexpr const GroupDef* group_def(Group g) {
  for (const auto& d : group_defs)
    if (d.group == g) return &d;
  return nullptr;
}

// One place in the declaration order: a top-level identifier, or (id empty) an array.
struct Slot {
  std::string_view id;
  Group group = Group::None;
};

inline constexpr Slot slots[] = {
    {"in"}, {"out"}, {"outpan"}, {"mix"}, {"byp"}, {"ceil"}, {"lon"}, {"ldrv"}, {"lrel"}, {"micon"},
    {"micfrom"}, {"micto"}, {"micamt"}, {"micfromdb"}, {"mictodb"}, {"micdist"}, {"micfromsw"}, {"mictosw"},
    {"clipon"}, {"clipdrv"}, {"clipsoft"}, {"omode"}, {"latmode"}, {"cmix"}, {"eqmix"}, {"dmix"}, {"dsmix"},
    {"tmix"}, {"emix"}, {"fmix"}, {"imix"}, {"dbl_on"}, {"dly_on"}, {"rev_on"}, {"dblsec"}, {"dlysec"},
    {"revsec"}, {"hsec"}, {"hlead"}, {"dlyduck"}, {"revduck"}, {"revlc"}, {"revhc"}, {"revwid"}, {"grange"},
    {"grel"}, {"breath"}, {"dehum"}, {"os"}, {"tp"}, {"lmatch"}, {"track"}, {"aut_on"}, {"aut_ctr"},
    {"aut_tgt"}, {"mac1"}, {"mac2"}, {"mac3"}, {"mac4"}, {"mac5"}, {"mac6"}, {"mac7"}, {"mac8"}, {"qk1"},
    {"qk2"}, {"qk3"}, {"qk4"}, {"qk5"}, {"qk6"}, {"midiinst"}, {"midifb"}, {"declick"}, {"ckind"}, {"schpf"},
    {"c2_on"}, {"c2kind"}, {"knee"}, {"knee2"}, {"mbup"}, {"mbdep"}, {"thr2"}, {"ratio2"}, {"atk2"}, {"rel2"},
    {"mkup2"}, {"dsfreq"}, {"deess2"}, {"dsfreq2"}, {"dslisten"}, {"dssmart"}, {"eqlin"}, {"chmorph"},
    {"scnchain"}, {"os_tone"}, {"os_fx"}, {"tmidi"}, {"hmidi"}, {"vibd"}, {"vibr"}, {"vibdl"}, {"trans"},
    {"satk"}, {"satk2"}, {"satbl"}, {"tilt"}, {"exc"}, {"excf"}, {"dblrnd"}, {"dbl3d"}, {"droom"}, {"drsize"},
    {"dmotion"}, {"dmrate"}, {"dmsize"}, {"echoms"}, {"echot"}, {"thrmode"}, {"throw"}, {"echodrv"},
    {"echoptc"}, {"sweepd"}, {"sweepr"}, {"revk"}, {"shim"}, {"revrev"}, {"freeze"}, {"frzvoc"}, {"frzbt"},
    {"rb_on"}, {"rbk"}, {"rbl"}, {"rbs"}, {"rbp"}, {"rbd"}, {"rc_on"}, {"rck"}, {"rcl"}, {"rcs"}, {"rcp"},
    {"rcd"}, {"rbw"}, {"rblc"}, {"rbhc"}, {"rbdu"}, {"rbsh"}, {"rbrv"}, {"rcw"}, {"rclc"}, {"rchc"}, {"rcdu"},
    {"rcsh"}, {"rcrv"}, {"haas"}, {"apd"}, {"apr"}, {"apsync"}, {"apdiv"}, {"rk_on"}, {"rkmix"},
    {"", Group::RackSlot}, {"", Group::SectionCopies}, {"pncl"}, {"pneq"}, {"pndy"}, {"pnhm"}, {"pnto"},
    {"pnfx"}, {"pnrk"}, {"pndb"}, {"pndl"}, {"pnrv"}, {"pnim"}, {"wdcl"}, {"wdeq"}, {"wddy"}, {"wdhm"},
    {"wdto"}, {"wdfx"}, {"wdrk"}, {"wddb"}, {"wddl"}, {"wdrv"}, {"wdim"}, {"arp_on"}, {"arpsrc"}, {"arprt"},
    {"arpch"}, {"arpoct"}, {"arpac"}, {"arpdir"}, {"arprat"}, {"arpgat"}, {"arpsw"}, {"arprng"}, {"arplat"},
    {"arpfree"}, {"arpvc"}, {"arpspr"}, {"arpgli"}, {"arpmix"}, {"arpfmt"}, {"arpsn"}, {"arpsib"}, {"arpmap"},
    {"arpgrd"}, {"arpatk"}, {"arpdec"}, {"arpsus"}, {"arprel"}, {"arptone"}, {"arpeng"}, {"autokey"},
    {"arpbars"}, {"arphold"}, {"midiout"}, {"midikey"}, {"pnar"}, {"wdar"}, {"pad1"}, {"pad2"}, {"pad3"},
    {"pad4"}, {"pad5"}, {"pad6"}, {"pad7"}, {"pad8"}, {"mphon"}, {"mphx"}, {"mphy"}, {"mphmot"}, {"mphrate"},
    {"mphsync"}, {"mphdiv"}, {"mphsize"}, {"sglide"}, {"tmpown"}, {"tmpbpm"}, {"hbstyle"}, {"hbtone"},
    {"hbdist"}, {"hbglue"}, {"hqexp"}, {"athrow"}, {"athrowlv"}, {"athrowev"}, {"rnoise"}, {"rnamt"},
    {"rroom"}, {"rramt"}, {"rrsize"}, {"rfast"}, {"rlisten"}, {"busrole"}, {"busduck"}, {"buscarve"},
    {"buskey"}, {"bustempo"}, {"busfollow"}, {"octdnf"}, {"octupf"}, {"scene"}, {"scn_on"}, {"mb_on"},
    {"mbt1"}, {"mbr1"}, {"mbg1"}, {"mbt2"}, {"mbr2"}, {"mbg2"}, {"mbt3"}, {"mbr3"}, {"mbg3"}, {"mbxl"},
    {"mbxh"}, {"mbatk"}, {"mbrel"}, {"sm_on"}, {"sm_amt"}, {"sm_mode"}, {"sm_lo"}, {"sm_mid"}, {"sm_hi"},
    {"sm_xlo"}, {"sm_xhi"}, {"sm_lis"}, {"mslc"}, {"msair"}, {"mspres"}, {"hgender"}, {"throat"}, {"nasal"},
    {"rdmode"}, {"rdtgt"}, {"rdrng"}, {"rdspd"}, {"rdgain"}, {"ducksc"}, {"duckboth"}, {"duckoff"}, {"pe_on"},
    {"h_on"}, {"hmix"}, {"harm3d"}, {"hroom"}, {"hrsize"}, {"hmotion"}, {"hmrate"}, {"hmsize"}, {"hmode"},
    {"hhum"}, {"", Group::HarmonyVoice}, {"mt_on"}, {"mtamt"}, {"", Group::MatchEq}, {"pk_on"}, {"pkamt"},
    {"pkmax"}, {"dbllc"}, {"dblhc"}, {"dbllcs"}, {"dblhcs"}, {"dbllcr"}, {"dblhcr"},
    {"", Group::DoublerVoice}, {"tapmix"}, {"tapmr"}, {"tapmd"}, {"", Group::DelayTap}, {"c_on"}, {"hpf"},
    {"plos"}, {"gate"}, {"lev"}, {"levt"}, {"eq_on"}, {"", Group::EqBand}, {"d_on"}, {"thr"}, {"ratio"},
    {"atk"}, {"rel"}, {"mkup"}, {"ds_on"}, {"deess"}, {"t_on"}, {"key"}, {"scale"}, {"speed"}, {"amt"},
    {"human"}, {"shift"}, {"formant"}, {"octdn"}, {"octup"}, {"", Group::Note}, {"e_on"}, {"drive"}, {"low"},
    {"pres"}, {"air"}, {"f_on"}, {"dist"}, {"distdrv"}, {"disttype"}, {"disttype2"}, {"distbl"}, {"disttone"},
    {"lofi"}, {"cho"}, {"chorate"}, {"chosync"}, {"chodiv"}, {"chodep"}, {"ens"}, {"ensrate"}, {"enssync"},
    {"ensdiv"}, {"ensdep"}, {"pha"}, {"pharate"}, {"phasync"}, {"phadiv"}, {"s_on"}, {"dbl"}, {"dly"},
    {"dlydiv"}, {"dlyfb"}, {"dlytone"}, {"pp"}, {"rev"}, {"rsize"}, {"rdamp"}, {"rpre"}, {"i_on"}, {"wlow"},
    {"wmid"}, {"whigh"}, {"spread"}, {"xlow"}, {"xhigh"},
};

inline constexpr std::size_t top_level_count = 392;
inline constexpr std::size_t own_count = 731;  // the set's own parameters, arrays included

// Rows an array slot adds to the own table (0 for the section-copy slot). Written without
// pointer tests so that constant evaluation also works in sanitizer builds.
constexpr std::size_t group_rows(Group g) {
  for (const auto& d : group_defs)
    if (d.group == g) return static_cast<std::size_t>(d.count) * d.inner.size();
  return 0;
}

// Position (from 0) of a top-level identifier in the set's own table of 731 rows; 731
// when it is not a top-level identifier.
constexpr std::size_t own_index(std::string_view id) {
  std::size_t pos = 0;
  for (const auto& s : slots) {
    if (s.group == Group::None) {
      if (s.id == id) return pos;
      ++pos;
    } else {
      pos += group_rows(s.group);
    }
  }
  return own_count;
}

// Position of element n (from 1) of an array's inner identifier; 731 when there is none.
constexpr std::size_t own_index(Group g, std::string_view inner, std::int32_t n) {
  std::size_t pos = 0;
  for (const auto& s : slots) {
    if (s.group == Group::None) {
      ++pos;
      continue;
    }
    if (s.group == g) {
      for (const auto& d : group_defs) {
        if (d.group != g) continue;
        if (n < 1 || n > d.count) return own_count;
        for (std::size_t k = 0; k < d.inner.size(); ++k)
          if (d.inner[k].id == inner) return pos + static_cast<std::size_t>(n - 1) * d.inner.size() + k;
      }
      return own_count;
    }
    pos += group_rows(s.group);
  }
  return own_count;
}

// Compile-time checked positions, for code that reads parameters by identifier.
consteval std::size_t pid(std::string_view id) {
  const std::size_t i = own_index(id);
  if (i >= own_count) throw "unknown parameter identifier";
  return i;
}

// One row of the set's own table, without the parameter object.
struct OwnRow {
  std::string id;       // "in", "rkk_3"
  std::string group;    // "" or "Rack Slot 3"
  Group array;          // Group::None for top-level rows
  std::string_view inner;  // inner identifier for array rows
  std::int32_t element;    // 1-based element number for array rows, else 0
};

// The 731 rows of the set's own table, in host order (no section-copy rows).
std::span<const OwnRow> own_rows();

}  // namespace kavo::params
