// The one place that knows every page's own record: it builds them for each editor window and
// hands each page its own. A new page adds its record to the list below.
#include <tuple>
#include <type_traits>

#include "kavo/editor/ab/ab_state.h"
#include "kavo/editor/assist/assist_page_state.h"
#include "kavo/editor/chains/chains_state.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/macros/macros_state.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/mod_panel/mod_panel_state.h"
#include "kavo/editor/mixer/mixer_state.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/pages/harmony/harmony_state.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/pages/match/match_state.h"
#include "kavo/editor/pages/midi_map/midi_map_state.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "kavo/editor/pages/take/take_state.h"
#include "kavo/editor/pages/mic/mic_modeler_state.h"
#include "kavo/editor/pages/rack/rack_page_state.h"
#include "kavo/editor/pages/space/doubler_state.h"
#include "kavo/editor/pages/space/space_pages_state.h"
#include "kavo/editor/pages/tune/key_state.h"
#include "kavo/editor/panels/panel_state.h"
#include "kavo/editor/pitch_strip/pitch_strip_state.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/quick/quick_state.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {

// Ties the tuple of records to a compile-time membership test over the same type list, so the
// storage and the test cannot drift apart.
template <class... Records>
struct RecordList {
  std::tuple<Records...> records;

  // True when Record is exactly one of the listed types; a const or reference form of a listed
  // type does not count.
  template <class Record>
  static constexpr bool holds = (std::is_same_v<Record, Records> || ...);
};

// A type may stand here once at most, since page_state finds a record by its type and std::get
// does not compile for a type that occurs twice. Two pages that need the same fields still need
// two distinct types.
struct PageStates
    : RecordList<AbStripState, AssistPageState, MainViewState, DynamicsPageState, EqPageState, HarmonyPageState,
                 RackPage, DoublerPageState, SpacePagesState, TunePageState, PanelsState, PitchStripState,
                 PresetsPageState, SectionPickerState, ModPanelState, PerformPageState, ChainsState,
                 match::MatchPageState, MidiMapState, PitchEditState, MicModelerState, MixerPageState, ViewPageState,
                 QuickViewState, MacrosState, TakeStripState> {};

// Defined here because deleting needs the complete PageStates, which exists in this file alone.
// Other files can hold and destroy the pointer without knowing any record's header.
void PageStatesDelete::operator()(PageStates* p) const noexcept { delete p; }

// The tuple value-initialises its records, so each window starts from the default member values
// its record's header gives.
PageStatesPtr new_page_states() { return PageStatesPtr(new PageStates()); }

// Needs st.page_states to be set already, since the pointer is followed without a check. The
// reference points into that allocation and lives as long as it does.
template <class Record>
Record& page_state(EditorState& st) {
  // Stops an unlisted type here with a plain failure instead of a long error from inside std::get.
  static_assert(PageStates::holds<Record>);
  return std::get<Record>(st.page_states->records);
}

template <class Record>
const Record& page_state(const EditorState& st) {
  static_assert(PageStates::holds<Record>);
  return std::get<Record>(st.page_states->records);
}

// Each record's two accessors, for the pages that include only their own record's header; a
// record missing here fails at link time, one not in the list above at compile time.
#define KAVO_PAGE_STATE(Record)                      \
  template Record& page_state<Record>(EditorState&); \
  template const Record& page_state<Record>(const EditorState&);
// These lines instantiate the accessor templates explicitly, because the bodies are visible in
// this file alone and other files can only link to them. Their order is free and need not follow
// the list. The macro supplies its own semicolons, so the lines carry none.
KAVO_PAGE_STATE(AbStripState)
KAVO_PAGE_STATE(QuickViewState)
KAVO_PAGE_STATE(MidiMapState)
KAVO_PAGE_STATE(AssistPageState)
KAVO_PAGE_STATE(MainViewState)
KAVO_PAGE_STATE(DynamicsPageState)
KAVO_PAGE_STATE(EqPageState)
KAVO_PAGE_STATE(HarmonyPageState)
KAVO_PAGE_STATE(RackPage)
KAVO_PAGE_STATE(DoublerPageState)
KAVO_PAGE_STATE(SpacePagesState)
KAVO_PAGE_STATE(TunePageState)
KAVO_PAGE_STATE(PanelsState)
KAVO_PAGE_STATE(PitchStripState)
KAVO_PAGE_STATE(PresetsPageState)
KAVO_PAGE_STATE(SectionPickerState)
KAVO_PAGE_STATE(ModPanelState)
KAVO_PAGE_STATE(PerformPageState)
KAVO_PAGE_STATE(ChainsState)
KAVO_PAGE_STATE(match::MatchPageState)
KAVO_PAGE_STATE(PitchEditState)
KAVO_PAGE_STATE(MicModelerState)
KAVO_PAGE_STATE(MixerPageState)
KAVO_PAGE_STATE(ViewPageState)
KAVO_PAGE_STATE(MacrosState)
KAVO_PAGE_STATE(TakeStripState)
#undef KAVO_PAGE_STATE

}  // namespace kavo::editor
