// The texts, normalisers and readers of the persisted fields that hold preset records.
#include "kavo/core/copy_layout.h"
#include "kavo/core/field_codecs_impl.h"
#include "kavo/core/scene_fields.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"

namespace {

using kavo::presets::SceneSlots;
using kavo::presets::ValueList;
using u8 = std::uint8_t;

using AbState = kavo::presets::AbState;
using Macros = std::vector<kavo::presets::MacroDef>;
using MaybeMacros = std::optional<Macros>;
using Pads = std::vector<kavo::presets::PadConfig>;
using CopyNames = std::vector<std::tuple<u8, u8, std::string, u8>>;
using SectionOpts = std::vector<kavo::presets::SectionOpt>;
using ChainMorph = kavo::presets::ChainMorph;
using SceneChains = kavo::presets::SceneChains;

}  // namespace

// These types are whole records, so a change to a record's fields changes the text that its line
// here writes and accepts.
KAVO_FIELD_CODEC(AbState);
KAVO_FIELD_CODEC(SceneSlots);
KAVO_FIELD_CODEC(Macros);
KAVO_FIELD_CODEC(Pads);
KAVO_FIELD_CODEC(kavo::core::CopyOpts);
KAVO_FIELD_CODEC(CopyNames);
KAVO_FIELD_CODEC(SectionOpts);
KAVO_FIELD_CODEC(ChainMorph);
KAVO_FIELD_CODEC(SceneChains);
KAVO_FIELD_CODEC(kavo::core::FrozenCopies);
KAVO_FIELD_CODEC(ValueList);

// Reading is compiled separately from writing: AbState, CopyNames, SceneChains and ValueList get
// only the text and normaliser here.
KAVO_FIELD_DECODE(SceneSlots);
// Written as a plain list but read as an optional one, so a caller has to check both the outer
// result and the list inside it.
KAVO_FIELD_DECODE(MaybeMacros);
KAVO_FIELD_DECODE(Pads);
KAVO_FIELD_DECODE(kavo::core::CopyOpts);
KAVO_FIELD_DECODE(SectionOpts);
KAVO_FIELD_DECODE(ChainMorph);
KAVO_FIELD_DECODE(kavo::core::FrozenCopies);
