/*
 * Gives the plug-in its parameters with their ranges, turns typed headphone text into a number and
 * moves the editor size in and out of saved text fields. One shared parameter object is behind it:
 * the map is built from pointers into it, so it must outlive the map, and the field functions load
 * and store its atomics.
 */
#include "veld/plugin/correction_params.h"

#include "clap/editor_state.h"

namespace veld {

// headphone_label and headphone_from_text are a pair: a label the first writes must be readable by
// the second, so change them together.
CorrectionParams::CorrectionParams()
    : on("Correction On", true),
      headphones("Headphones", 0, 0, kHeadphoneSlots,
                 {.unit = {}, .to_text = &headphone_label, .from_text = &headphone_from_text, .flags = 0}),
      amount("Amount", 100.0f, ctclap::FloatRange::linear(0.0f, 100.0f), {.step = 1.0f, .unit = " %"}),
      tilt("Tilt", 0.0f, ctclap::FloatRange::linear(-1.5f, 1.5f), {.step = 0.1f, .unit = " dB/oct"}),
      out("Output", 0.0f, ctclap::FloatRange::linear(-12.0f, 12.0f), {.step = 0.1f, .unit = " dB"}) {}

std::shared_ptr<CorrectionParams> new_correction_params() { return std::make_shared<CorrectionParams>(); }

ctclap::ParamMap correction_param_map(CorrectionParams& p) {
  return {{"on", &p.on, ""},
          {"hp", &p.headphones, ""},
          {"amount", &p.amount, ""},
          {"tilt", &p.tilt, ""},
          {"out", &p.out, ""}};
}

std::optional<std::int32_t> headphone_from_text(std::string_view text) {
  const std::string_view t = ctclap::trim(text);
  if (t == "none") return 0;
  if (const auto row = headphone_value_of_label(t)) return row;
  std::string_view digits = t;
  constexpr std::string_view kSlot = "slot ";
  constexpr std::string_view kEmpty = " (empty)";
  // "slot 646 (empty)" has 16 characters; less 5 and 8, the 3 of "646" remain. In "slot (empty)"
  // both parts share one blank: the length wraps, substr stops at the end and "(empty)" fails the
  // digit check.
  if (t.starts_with(kSlot) && t.ends_with(kEmpty)) {
    digits = t.substr(kSlot.size(), t.size() - kSlot.size() - kEmpty.size());
  }
  // Nine characters, a sign included, keep the value within 999999999, so the int32 sum below
  // cannot overflow. The parameter's range is not applied here: "-3" gives -3.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  std::int32_t v = 0;
  std::size_t i = 0;
  if (digits.front() == '+' || digits.front() == '-') i = 1;
  if (i == digits.size()) return std::nullopt;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
    v = v * 10 + (digits[i] - '0');
  }
  return digits.front() == '-' ? -v : v;
}

std::map<std::string, std::string> correction_serialize_fields(const CorrectionParams& p) {
  return {{"editor-state", ctclap::editor_state_text({p.editor_state.width.load(), p.editor_state.height.load()})}};
}

void correction_deserialize_fields(CorrectionParams& p, const std::map<std::string, std::string>& fields) {
  auto it = fields.find("editor-state");
  // Saved state without the field leaves the current size alone.
  if (it == fields.end()) return;
  const auto size = ctclap::read_editor_state(it->second);
  if (!size) return;  // a text that does not read keeps the size the editor has
  p.editor_state.width.store(size->width);
  p.editor_state.height.store(size->height);
}

ctclap::Descriptor correction_descriptor() {
  ctclap::Descriptor d;
  d.id = "com.corvanetiderecords.ctveld";
  d.name = "CT VELD";
  d.vendor = "Corvane Tide Kavo";
  d.url = "https://www.corvanetiderecords.com/ctveld";
  d.version = "1.2.0";
  d.description = "Headphone correction to neutral: hear what is really in your mix";
  d.features = {"audio-effect", "stereo", "equalizer", "utility"};
  return d;
}

}  // namespace veld
