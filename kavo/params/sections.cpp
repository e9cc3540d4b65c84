#include "kavo/params/sections.h"

#include <algorithm>

#include "kavo/params/ids.h"

namespace kavo::params {

namespace {

struct SectionIds {
  std::string_view section;
  std::initializer_list<std::string_view> ids;  // top-level identifiers
  Group array;                                  // the nested group the section owns, if any
};

// Top-level identifiers of the copyable sections. Each section's pan and mix width follow
// the section (the "pn"/"wd" pairs); the reverb's ducking sources belong to the reverb.
const SectionIds section_ids[] = {
    {"EQ", {"eqmix", "eqlin", "pneq", "wdeq", "eq_on"}, Group::EqBand},
    {"DYNAMICS",
     {"dmix",   "dsmix", "ckind", "schpf", "c2_on",  "c2kind", "knee",     "knee2",  "mbup",   "mbdep",
      "thr2",   "ratio2", "atk2", "rel2",  "mkup2",  "dsfreq", "deess2",   "dsfreq2", "dslisten", "pndy",
      "wddy",   "mb_on", "mbt1",  "mbr1",  "mbg1",   "mbt2",   "mbr2",     "mbg2",   "mbt3",   "mbr3",
      "mbg3",   "mbxl",  "mbxh",  "mbatk", "mbrel",  "sm_on",  "sm_amt",   "sm_mode", "sm_lo", "sm_mid",
      "sm_hi",  "sm_xlo", "sm_xhi", "sm_lis", "rdmode", "rdtgt", "rdrng",   "rdspd",  "rdgain", "d_on",
      "thr",    "ratio", "atk",   "rel",   "mkup",   "ds_on",  "deess"},
     Group::None},
    {"TONE",
     {"emix", "os_tone", "satk", "satk2", "satbl", "tilt", "exc", "excf", "pnto", "wdto", "e_on", "drive", "low",
      "pres", "air"},
     Group::None},
    {"FX",
     {"fmix",     "os_fx",   "pnfx",   "wdfx",    "f_on",    "dist",    "distdrv", "disttype", "disttype2",
      "distbl",   "disttone", "lofi",  "cho",     "chorate", "chosync", "chodiv",  "chodep",   "ens",
      "ensrate",  "enssync", "ensdiv", "ensdep",  "pha",     "pharate", "phasync", "phadiv"},
     Group::None},
    {"RACK", {"rk_on", "rkmix", "pnrk", "wdrk"}, Group::RackSlot},
    {"DELAY",
     {"dly_on",  "dlysec",   "dlyduck",  "echoms", "echot", "thrmode", "throw", "echodrv", "echoptc", "sweepd",
      "sweepr",  "pndl",     "wddl",     "athrow", "athrowlv", "athrowev", "tapmix", "tapmr", "tapmd", "dly",
      "dlydiv",  "dlyfb",    "dlytone",  "pp"},
     Group::DelayTap},
    {"REVERB",
     {"rev_on", "revsec", "revduck", "revlc", "revhc", "revwid", "revk",  "shim",  "revrev", "freeze", "frzvoc",
      "frzbt",  "rb_on",  "rbk",     "rbl",   "rbs",   "rbp",    "rbd",   "rc_on", "rck",    "rcl",    "rcs",
      "rcp",    "rcd",    "rbw",     "rblc",  "rbhc",  "rbdu",   "rbsh",  "rbrv",  "rcw",    "rclc",   "rchc",
      "rcdu",   "rcsh",   "rcrv",    "pnrv",  "wdrv",  "ducksc", "duckboth", "duckoff", "rev", "rsize", "rdamp",
      "rpre"},
     Group::None},
};

// The nested group whose element identifier this is ("on_12" -> EQ Band), if any.
std::optional<Group> element_group(std::string_view id) {
  const auto us = id.rfind('_');
  if (us == std::string_view::npos || us == 0 || us + 1 >= id.size()) return std::nullopt;
  const std::string_view digits = id.substr(us + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const std::string_view inner = id.substr(0, us);
  for (const auto& g : group_defs)
    for (const auto& in : g.inner)
      if (in.id == inner) return g.group;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> copied_section_of(std::string_view id) {
  if (const auto g = element_group(id)) {
    for (const auto& s : section_ids)
      if (s.array == *g) return s.section;
    return std::nullopt;
  }
  for (const auto& s : section_ids)
    if (std::find(s.ids.begin(), s.ids.end(), id) != s.ids.end()) return s.section;
  return std::nullopt;
}

}  // namespace kavo::params
