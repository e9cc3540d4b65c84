/*
 * Resolves a parameter key against one factory preset and computes the generic scene variants. A
 * lookup tries the preset's own pairs, then derived_preset_value, then translated_value, then the
 * finishing list, and the first source with a value ends it. The derived and translated sources
 * read only the preset's own pairs, so a value that comes from the finishing list has no influence
 * on placement, reverb layers or rack knobs. Voice-numbered keys are taken apart by voice_number
 * and rebuilt on the stack by VoiceKey.
 */
#include "kavo/presets/preset_values.h"

#include "kavo/presets/style_groups.h"
#include "kavo/sections/space/room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <limits>

namespace kavo::presets {
namespace {

// A key built from a prefix and a voice number, on the stack: the lookups must not allocate.
class VoiceKey {
 public:
  // The buffer covers the longest case used here: a five-character prefix such as hpan_ and the 20
  // digits of the largest 64-bit number take 25 of 40 characters. A prefix longer than the buffer
  // would be cut.
  VoiceKey(std::string_view prefix, std::uint64_t n) {
    len_ = std::min(prefix.size(), buf_.size());
    std::copy_n(prefix.data(), len_, buf_.data());
    const auto r = std::to_chars(buf_.data() + len_, buf_.data() + buf_.size(), n);
    len_ = static_cast<std::size_t>(r.ptr - buf_.data());
  }
  // The view points into this object, so it must not outlive the key. In a call such as
  // first_value(values, VoiceKey(prefix, n).view()) the temporary lives until the whole expression
  // is done.
  std::string_view view() const { return {buf_.data(), len_}; }

 private:
  std::array<char, 40> buf_{};
  std::size_t len_ = 0;
};

// N of a key `prefix`N: an optional single "+" and decimal digits, nothing else, fitting in
// 64 bits. None when the key does not have that form.
std::optional<std::uint64_t> voice_number(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return std::nullopt;
  std::string_view digits = key.substr(prefix.size());
  // std::from_chars does not accept a leading plus, so one is dropped by hand: hz_+3 gives 3,
  // while hz_++3 fails the digit test. Leading zeros pass, so hz_03 is voice 3 too.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

float voice_value(std::span<const PresetValue> values, std::string_view prefix, std::uint64_t n, float otherwise) {
  return first_value(values, VoiceKey(prefix, n).view()).value_or(otherwise);
}

// A voice without a hon_ entry counts as off, and so does NaN, because it fails the comparison.
bool voice_on(std::span<const PresetValue> values, std::uint64_t n) {
  const auto on = first_value(values, VoiceKey("hon_", n).view());
  return on && *on > 0.5f;
}

// Gives a value only for voices 1 to 7 that are switched on. Front-back and height depend on the
// voice's rank by pan among the active voices, the room shape, the interval level and the pan
// itself.
std::optional<float> harmony_placement(const FactoryPreset& preset, std::string_view key) {
  enum class Want { FrontBack, Height, Back };
  std::optional<std::uint64_t> n;
  Want want = Want::FrontBack;
  // The condition tests whether a number was parsed, not whether it is nonzero: hfb_0 enters this
  // branch and is turned away by the range check below.
  if ((n = voice_number(key, "hfb_"))) {
    want = Want::FrontBack;
  } else if ((n = voice_number(key, "hz_"))) {
    want = Want::Height;
  } else if ((n = voice_number(key, "hback_"))) {
    want = Want::Back;
  } else {
    return std::nullopt;
  }
  const std::span<const PresetValue> values = preset.values;
  if (*n < 1 || *n > 7) return std::nullopt;
  // A missing h_on does not block placement; a stored value under 0.5 does.
  if (const auto h_on = first_value(values, "h_on"); h_on && *h_on < 0.5f) return std::nullopt;
  if (!voice_on(values, *n)) return std::nullopt;
  if (want == Want::Back) return 0.0f;

  // The voices on, ascending by pan in the float total order; equal pans keep voice order.
  std::array<int, 7> active{};
  std::array<float, 7> pans{};
  int count = 0;
  for (int k = 1; k <= 7; ++k) {
    if (!voice_on(values, static_cast<std::uint64_t>(k))) continue;
    const float pan = harmony_voice_pan(values, k);
    int at = count;
    // Insertion sort that stops at an equal pan. With voices 1, 2 and 3 on at their default pans
    // -60, 60 and -30, active begins 1, 3, 2, so voice 2 gets pos 2 of count 3.
    while (at > 0 && std::strong_order(pan, pans[static_cast<std::size_t>(at - 1)]) < 0) {
      active[static_cast<std::size_t>(at)] = active[static_cast<std::size_t>(at - 1)];
      pans[static_cast<std::size_t>(at)] = pans[static_cast<std::size_t>(at - 1)];
      --at;
    }
    active[static_cast<std::size_t>(at)] = k;
    pans[static_cast<std::size_t>(at)] = pan;
    ++count;
  }
  const int voice = static_cast<int>(*n);
  // The voice passed voice_on above, so it is found among the first count slots; unused slots hold
  // 0, which is no voice number.
  const int pos = static_cast<int>(std::ranges::find(active, voice) - active.begin());

  std::uint32_t shape = 0;
  if (const auto room = first_value(values, "hroom"); room && *room > 0.0f) {
    // The float literal rounds to 4294967296, and converting a float that large to uint32_t is
    // undefined, so such values are capped. NaN fails the test above and leaves shape at 0.
    shape = *room >= 4294967295.0f ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(*room);
  }
  const auto index = static_cast<std::size_t>(voice - 1);
  const float interval = voice_value(values, "hint_", *n, kDefaultHarmonyIntervals[index]);
  float steps = 7.0f;
  const auto mode = first_value(values, VoiceKey("hsm_", *n).view());
  // The mode is truncated, so 1.9 counts as 1. Anything but 1 or 2, a missing or non-finite value
  // included, defers to hmode, and without hmode steps stays 7.
  const float voice_mode = mode && std::isfinite(*mode) ? std::trunc(*mode) : 0.0f;
  if (voice_mode == 1.0f) {
    steps = 7.0f;
  } else if (voice_mode == 2.0f) {
    steps = 12.0f;
  } else if (const auto in_scale = first_value(values, "hmode")) {
    steps = *in_scale > 0.5f ? 7.0f : 12.0f;
  }
  // With steps 7 the default intervals of voices 4 and 5, 7 and -7, give levels 1 and -1, and
  // voice 1 with 2 gives 0; with steps 12 all three give 0.
  const int level = interval >= steps ? 1 : (interval <= -steps ? -1 : 0);
  const sections::space::RoomPos at =
      sections::space::place_voice_in_room(shape, pos, count, level, harmony_voice_pan(values, voice) / 100.0f);
  return 100.0f * (want == Want::FrontBack ? at.y : at.z);
}

std::optional<float> doubler_front_back(const FactoryPreset& preset, std::string_view key) {
  const auto n = voice_number(key, "vfb_");
  if (!n) return std::nullopt;
  if (*n < 1 || *n > 4) return std::nullopt;
  const DoublerVoiceDefault& def = kDefaultDoublerVoices[static_cast<std::size_t>(*n - 1)];
  const auto pan = first_value(preset.values, VoiceKey("vpan_", *n).view());
  const float delay = voice_value(preset.values, "vdel_", *n, def.delay_ms);
  // A stored pan is in percent and is divided by 100 here, while the default pan is already in
  // -1..1.
  return std::round(100.0f * sections::space::depth_from_pan(pan ? *pan / 100.0f : def.pan, delay));
}

std::optional<float> reverb_layer(const FactoryPreset& preset, std::string_view key) {
  struct Layer {
    std::string_view on, lc, hc, duck;
  };
  static constexpr Layer kLayers[] = {{"rb_on", "rblc", "rbhc", "rbdu"}, {"rc_on", "rclc", "rchc", "rcdu"}};
  for (const Layer& layer : kLayers) {
    if (key != layer.lc && key != layer.hc && key != layer.duck) continue;
    const auto on = first_value(preset.values, layer.on);
    if (!on || !(*on > 0.5f)) return std::nullopt;
    // fmax/fmin: a NaN cut in a row still leaves the layer a usable cut.
    if (key == layer.lc) return std::fmax(first_value(preset.values, "revlc").value_or(300.0f), 300.0f);
    if (key == layer.hc) return std::fmin(first_value(preset.values, "revhc").value_or(10000.0f), 10000.0f);
    return first_value(preset.values, "revduck");
  }
  return std::nullopt;
}

std::optional<float> rack_knob(const FactoryPreset& preset, std::string_view key) {
  if (key.size() < 4 || !key.starts_with("rk") || key[3] != '_') return std::nullopt;
  const char knob = key[2];
  if (knob != 'd' && knob != 'e' && knob != 'f') return std::nullopt;
  if (knob == 'f') return std::nullopt;  // a knob the rules name but never set
  const std::string_view slot = key.substr(4);
  std::optional<float> kind;
  for (const PresetValue& pv : preset.values) {
    // Equal length with both ends matching means the key is exactly rkk_ plus the slot, tested
    // without building a string.
    if (pv.key.size() == slot.size() + 4 && pv.key.starts_with("rkk_") && pv.key.ends_with(slot)) {
      kind = pv.value;
      break;
    }
  }
  if (!kind || !std::isfinite(*kind)) return std::nullopt;
  const float k = std::trunc(*kind);
  if (knob == 'd') {
    if (k == 9.0f) return 0.6f;    // Trance Gate: Smooth
    if (k == 15.0f) return 0.4f;   // Dual Delay: Tone
    if (k == 22.0f) return 0.4f;   // Tremolo: Shape
    if (k == 27.0f) return 0.75f;  // Chorus: Voices
    if (k == 28.0f) return 0.75f;  // Phaser: Stages
    return std::nullopt;
  }
  if (k == 14.0f) return 0.6f;  // Pitch Shifter: Width
  if (k == 15.0f) return 0.7f;  // Dual Delay: Cross
  return std::nullopt;
}

// Keys of older versions of the presets, read into the current parameters.
std::optional<float> translated_value(const FactoryPreset& preset, std::string_view key) {
  const std::span<const PresetValue> values = preset.values;
  if (key == "g_4") return first_value(values, "mid");
  if (key == "f_4") {
    // A midhz without mid gives nothing, so f_4 and g_4 are present or absent together.
    if (!first_value(values, "mid")) return std::nullopt;
    return first_value(values, "midhz").value_or(350.0f);
  }
  if (key == "wmid" || key == "whigh") return first_value(values, "width");
  if (key == "wlow") {
    if (first_value(values, "width")) return 60.0f;
    return std::nullopt;
  }
  if (key == "dbl_on" || key == "dly_on" || key == "rev_on") return first_value(values, "s_on");
  if (preset.category == "HQ") {
    if (key == "sm_on") return 1.0f;
    if (key == "sm_amt") return 45.0f;
  }
  return std::nullopt;
}

// Scaled in double, so that a whole value scaled to a whole value (50 x 0.6) stays whole.
float times(float v, double factor) { return static_cast<float>(static_cast<double>(v) * factor); }

float stored_value(std::string_view key, float v) { return key == "dlydiv" ? old_dlydiv_to_new(v) : v; }

}  // namespace

// The cap is tested before the cast, because casting an oversized float to an integer is
// undefined. 3.9 becomes index 3 and gives 11; 20 becomes index 16 and gives 1; NaN fails both
// tests and takes entry 0.
float old_dlydiv_to_new(float stored) {
  std::size_t index = 0;
  if (stored >= static_cast<float>(kOldDlydivToNew.size() - 1)) {
    index = kOldDlydivToNew.size() - 1;
  } else if (stored > 0.0f) {
    index = static_cast<std::size_t>(stored);
  }
  return static_cast<float>(kOldDlydivToNew[index]);
}

std::optional<float> first_value(std::span<const PresetValue> values, std::string_view key) {
  for (const PresetValue& pv : values) {
    if (pv.key == key) return pv.value;
  }
  return std::nullopt;
}

std::optional<float> factory_preset_value(const FactoryPreset& preset, std::string_view key) {
  return factory_preset_value(preset, key, style_defaults(preset));
}

std::optional<float> factory_preset_value(const FactoryPreset& preset, std::string_view key,
                                          std::optional<std::span<const PresetValue>> finishing) {
  if (const auto own = first_value(preset.values, key)) return stored_value(key, *own);
  if (const auto derived = derived_preset_value(preset, key)) return derived;
  if (const auto translated = translated_value(preset, key)) return translated;
  if (finishing) {
    if (const auto v = first_value(*finishing, key)) return stored_value(key, *v);
  }
  return std::nullopt;
}

// A key with the form of a voice key is settled by its own function and does not reach the later
// ones: hz_9 gives nothing.
std::optional<float> derived_preset_value(const FactoryPreset& preset, std::string_view key) {
  if (voice_number(key, "hfb_") || voice_number(key, "hz_") || voice_number(key, "hback_")) {
    return harmony_placement(preset, key);
  }
  if (voice_number(key, "vfb_")) return doubler_front_back(preset, key);
  if (const auto v = reverb_layer(preset, key)) return v;
  return rack_knob(preset, key);
}

float harmony_voice_pan(std::span<const PresetValue> values, int voice) {
  if (voice < 1 || voice > 7) return 0.0f;
  return voice_value(values, "hpan_", static_cast<std::uint64_t>(voice),
                     kDefaultHarmonyPans[static_cast<std::size_t>(voice - 1)]);
}

std::optional<ValueList> no_style_recipe(std::string_view, unsigned, const ValueGetter&) { return std::nullopt; }

ValueList scene_variant_values(std::string_view name, unsigned variant, const ValueGetter& getter,
                               const StyleRecipeSource& recipes) {
  if (recipes) {
    if (auto recipe = recipes(name, variant, getter)) return std::move(*recipe);
  }
  // Each value is read once, in this order, before the list is made.
  switch (variant) {
    // dbl 0 rises to the floor of 15 and dbl 40 stops at 45; rev 20 becomes 20 x 1.25 + 4 = 29.
    case 1: {
      const float dbl = getter("dbl");
      const float wmid = getter("wmid");
      const float whigh = getter("whigh");
      const float rev = getter("rev");
      const float dly = getter("dly");
      const float air = getter("air");
      return {{"dbl", std::clamp(dbl + 12.0f, 15.0f, 45.0f)}, {"wmid", std::min(wmid + 20.0f, 170.0f)},
              {"whigh", std::min(whigh + 25.0f, 180.0f)},     {"rev", std::min(rev * 1.25f + 4.0f, 45.0f)},
              {"dly", std::min(dly + 3.0f, 35.0f)},           {"air", std::min(air + 1.0f, 8.0f)}};
    }
    case 2: {
      const float rev = getter("rev");
      const float rsize = getter("rsize");
      const float dly = getter("dly");
      const float dlyfb = getter("dlyfb");
      const float air = getter("air");
      const float dbl = getter("dbl");
      return {{"rev", std::min(rev + 10.0f, 50.0f)},
              {"rsize", std::min(rsize + 10.0f, 95.0f)},
              {"dly", std::min(dly + 6.0f, 40.0f)},
              {"dlyfb", std::min(dlyfb + 10.0f, 60.0f)},
              {"air", air - 1.0f},
              {"dbl", times(dbl, 0.6)}};
    }
    // hpf is raised to at least 200 and never lowered. The dlydiv 11 is already an index in the
    // current division list and does not pass through old_dlydiv_to_new.
    case 3: {
      const float hpf = getter("hpf");
      const float pres = getter("pres");
      const float dly = getter("dly");
      const float dlyfb = getter("dlyfb");
      const float rev = getter("rev");
      const float drive = getter("drive");
      return {{"hpf", std::max(hpf, 200.0f)},
              {"pres", std::min(pres + 2.0f, 8.0f)},
              {"dly", std::min(dly + 14.0f, 40.0f)},
              {"dlydiv", 11.0f},
              {"dlyfb", std::min(dlyfb + 10.0f, 55.0f)},
              {"rev", times(rev, 0.7)},
              {"dbl", 0.0f},
              {"wmid", 80.0f},
              {"drive", std::min(drive + 10.0f, 45.0f)}};
    }
    default:
      return {};
  }
}

}  // namespace kavo::presets
