// An editor state on the real parameter set with helpers to store modulation routes, link MIDI
// slots and poison the stored setup.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/editor_state.h"
#include "kavo/modulation/mod_json.h"
#include "records/record.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace kavo_test {

// Leaving out the curve gives a route with an empty one. The target is copied into the route, so
// the view passed in need not outlive the call.
inline kavo::modulation::ModRoute route(std::string_view target, std::uint8_t src, float depth,
                                        std::vector<kavo::modulation::GPoint> curve = {}) {
  kavo::modulation::ModRoute r;
  r.target = std::string(target);
  r.src = src;
  r.depth = depth;
  r.curve = std::move(curve);
  return r;
}

class MenuFixture : public UserFolder {
 protected:
  // The base class runs first because the instance has to be built when the test's user folder is
  // already in place.
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<EditorInstance>();
    st = inst->open();
  }
  // Reverse order of SetUp: the state was opened on links to the instance's fields, so it goes
  // first, and the folder goes last.
  void TearDown() override {
    st.reset();
    inst.reset();
    UserFolder::TearDown();
  }

  kavo::FieldCell& mod_cell() { return *st->field("mod-cfg"); }
  // The read result is dereferenced unchecked, so the cell must hold a setup that parses.
  kavo::modulation::ModConfig stored() {
    return *ct::records::read_json<kavo::modulation::ModConfig>(mod_cell().read());
  }
  // Reads the whole setup, swaps only the routes and writes it back, so the other members keep
  // their stored values.
  void set_routes(std::vector<kavo::modulation::ModRoute> routes) {
    auto cfg = stored();
    cfg.routes = std::move(routes);
    mod_cell().write(ct::records::to_compact(cfg));
  }
  // An exception thrown in the middle of an edit is what poisons the cell. A failed ASSERT here
  // returns from this helper only, not from the calling test.
  void poison_setup() {
    mod_cell().edit([](std::string&) { throw 1; });
    ASSERT_TRUE(mod_cell().poisoned());
  }
  std::uint32_t counter() const { return inst->shared->mod_change_counter.load(); }
  // An unknown identifier marks the test failed but still returns 0, so the caller carries on with
  // the first parameter.
  std::size_t index_of(std::string_view id) const {
    for (std::size_t i = 0; i < st->param_list.size(); ++i)
      if (st->param_list[i].first == id) return i;
    ADD_FAILURE() << "no parameter " << id;
    return 0;
  }
  // Stores the parameter's position in the list, not its identifier. The slot is not range
  // checked.
  void link(std::size_t slot, std::string_view id) {
    inst->shared->midi.target[slot].store(static_cast<std::int32_t>(index_of(id)));
  }
  std::string last_notice() const { return st->assistant_chat.empty() ? "" : st->assistant_chat.back().text; }

  std::unique_ptr<EditorInstance> inst;
  std::shared_ptr<kavo::editor::EditorState> st;
};

}  // namespace kavo_test
