// The texts, normalisers and readers of the persisted fields that hold numbers, texts,
// tuples of them and the modulation setup.
#include "kavo/core/copy_layout.h"
#include "kavo/core/field_codecs_impl.h"
#include "kavo/core/scene_fields.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_json.h"

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

using ModConfig = kavo::modulation::ModConfig;
using MaybeModConfig = std::optional<ModConfig>;
using MidiMap = std::vector<std::tuple<u8, std::string>>;
using MidiMapOpts = std::vector<std::tuple<u8, float, float, u8>>;
using Texts = std::vector<std::string>;
using PitchValues = std::vector<std::tuple<u32, float>>;
using MaybePitchValues = std::vector<std::tuple<u32, std::optional<float>>>;
using PitchCuts = std::vector<u32>;
using PitchFx = std::vector<std::tuple<u32, std::uint16_t>>;
using ArpGrid = std::vector<kavo::modulation::ArpStep>;
using Bytes = std::vector<u8>;
using MsSync = std::vector<std::tuple<std::string, std::int32_t>>;
using TextPairs = std::vector<std::tuple<std::string, std::string>>;

}  // namespace

// Each line compiles field_text and normalize_text for one type. Callers that include only
// field_codecs.h see no bodies, so a type used there without such a line in a codec source fails
// at link time.
KAVO_FIELD_CODEC(std::string);
KAVO_FIELD_CODEC(std::uint64_t);
KAVO_FIELD_CODEC(float);
KAVO_FIELD_CODEC(bool);
KAVO_FIELD_CODEC(u8);
KAVO_FIELD_CODEC(u32);
KAVO_FIELD_CODEC(MidiMap);
KAVO_FIELD_CODEC(MidiMapOpts);
KAVO_FIELD_CODEC(ModConfig);
KAVO_FIELD_CODEC(Texts);
KAVO_FIELD_CODEC(PitchValues);
KAVO_FIELD_CODEC(PitchCuts);
KAVO_FIELD_CODEC(PitchFx);
KAVO_FIELD_CODEC(kavo::core::CopyPairs);
KAVO_FIELD_CODEC(kavo::core::CopyPlaces);
KAVO_FIELD_CODEC(ArpGrid);
KAVO_FIELD_CODEC(kavo::core::MorphPath);
// An alias is not a new type: another alias of std::vector<u8> listed here would instantiate the
// same templates twice.
KAVO_FIELD_CODEC(Bytes);
KAVO_FIELD_CODEC(MsSync);
KAVO_FIELD_CODEC(TextPairs);

KAVO_FIELD_DECODE(u8);
KAVO_FIELD_DECODE(u32);
// The result is an optional inside an optional: the outer one is empty when the text does not
// read, the inner one belongs to the stored value.
KAVO_FIELD_DECODE(MaybeModConfig);
// Reads each value as an optional float, whereas the normaliser is compiled for plain floats.
KAVO_FIELD_DECODE(MaybePitchValues);
KAVO_FIELD_DECODE(kavo::core::CopyPairs);
KAVO_FIELD_DECODE(kavo::core::CopyPlaces);
KAVO_FIELD_DECODE(ArpGrid);
KAVO_FIELD_DECODE(kavo::core::MorphPath);
