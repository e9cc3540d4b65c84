// A plug-in core with its shared record and an editor over it: MIDI goes through `process`,
// the editor sees the table the audio thread wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/support/user_folder.h"

namespace kavo_test {

// Gives each test a running core and an editor state that share one MIDI table. `cc` and `note`
// queue an event and run a block at once, so the table is already up to date when they return; the
// stored fields change only when the editor side syncs.
class MidiMapFixture : public UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    h = std::make_unique<Harness>();
    h->activate();
    st = kavo::editor::open_editor_state(kavo::editor::editor_links(shared_params(), h->fields, h->core.shared()));
  }
  void TearDown() override {
    // The editor state was opened with links to the harness's fields and the core's shared record,
    // so it goes first, while both still exist.
    st.reset();
    h.reset();
    UserFolder::TearDown();
  }

  kavo::core::MidiLiveTable& table() { return h->core.shared()->midi; }
  // One block with whatever events were queued.
  void block() {
    // The audio is silent, since the block is run only to carry events.
    auto in = ports({2}, 64, 0.0f);
    auto out = ports({2}, 64, 0.0f);
    h->run(in, out, 64);
  }
  void cc(int number, int value) {
    h->cc(number, value);
    block();
  }
  void note(int number, int velocity = 100) {
    clap_event_midi_t m{};
    m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
    // 0x90 is note-on on the first MIDI channel. By the MIDI standard a velocity of 0 would mean
    // note-off, so a press needs at least 1.
    m.data[0] = 0x90;
    m.data[1] = static_cast<std::uint8_t>(number);
    m.data[2] = static_cast<std::uint8_t>(velocity);
    h->events.push(&m.header);
    block();
  }
  // The result is the position in the parameter list, the same number that a table slot holds for
  // a linked parameter. An unknown id fails the test and gives -1, which in the table means no
  // link.
  std::int32_t index_of(std::string_view id) const {
    for (std::size_t i = 0; i < st->param_list.size(); ++i)
      if (st->param_list[i].first == id) return static_cast<std::int32_t>(i);
    ADD_FAILURE() << "no parameter " << id;
    return -1;
  }
  std::string field(std::string_view key) const { return st->field(key)->read(); }
  void set_field(std::string_view key, std::string text) { st->field(key)->write(std::move(text)); }
  void poison(std::string_view key) {
    // An exception thrown during an edit poisons the cell, which is how a test gets a field that
    // can't be written.
    st->field(key)->edit([](std::string&) { throw 1; });
    ASSERT_TRUE(st->field(key)->poisoned());
  }
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (const auto& line : st->assistant_chat) out.push_back(line.text);
    return out;
  }

  std::unique_ptr<Harness> h;
  std::shared_ptr<kavo::editor::EditorState> st;
  Restore restore{{"mix", "track", "tmix"}};
};

}  // namespace kavo_test
