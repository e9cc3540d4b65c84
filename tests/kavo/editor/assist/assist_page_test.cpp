// The KAVO ASSIST page, headless on the real parameter set: typed lines and clicked buttons go
// through the assistant exactly as requests, and what it answers is painted in the chat.
#include "kavo/editor/assist/assist_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "kavo/editor/assist/assist_page_state.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using Type = ctclap::QueuedParamEvent::Type;

// The page in (20, 20) - (980, 620): the input line is (36, 540) - (612, 572), the chips sit
// at y 578..598 from x 36.
class AssistPage : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    st->assist_open = true;
    ed = std::make_unique<ctui::Headless>(
        [this](ctui::Frame& f) {
          ImGui::SetNextWindowPos(ImVec2(0, 0));
          ImGui::SetNextWindowSize(ImVec2(1000, 640));
          ImGui::Begin(
              "canvas", nullptr,
              ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
          ++st->frame_counter;
          begin_fit_frame(st->text_fit, 1.0f);
          {
            const WidgetScope scope(&st->text_fit, &st->help_registry);
            assistant_page(PageCall{f, inst->setter, *st, StoredRect{20, 20, 980, 620}});
          }
          ImGui::End();
        },
        ctui::EditorSize{1000, 640});
    ed->frames(2);
    inst->events();
  }
  void TearDown() override {
    ed.reset();
    UserFolder::TearDown();
  }
  void type_line(std::string_view text) {
    ed->click(300, 556);
    ed->frames(1);
    ed->type(text);
    ed->key(ctui::Key::enter);
    ed->frames(2);
  }
  std::vector<std::string> writes() {
    std::vector<std::string> ids;
    for (const auto& e : inst->events())
      if (e.type == Type::Value) ids.push_back(e.id);
    return ids;
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::unique_ptr<ctui::Headless> ed;
};

TEST_F(AssistPage, TypedQuestionAnswersAndFixItMakesTheWaitingChange) {
  type_line("why is it muddy?");
  EXPECT_TRUE(page_state<AssistPageState>(*st).assistant_input.empty());
  EXPECT_TRUE(ed->shows("Mud lives around 200-500 Hz"));
  EXPECT_TRUE(ed->shows("FIX IT (7 changes)"));
  EXPECT_TRUE(writes().empty());

  // Enter leaves the focus in the field: the next line is typed straight away.
  ed->type("fix it");
  ed->key(ctui::Key::enter);
  ed->frames(2);
  EXPECT_EQ(writes(), (std::vector<std::string>{"hpf", "eq_on", "on_4", "t_4", "f_4", "q_4", "g_4"}));
  EXPECT_TRUE(ed->shows("Fixed it (mud)."));
  EXPECT_FALSE(ed->shows("FIX IT (7 changes)"));
  EXPECT_NEAR(inst->param("hpf").plain(), 120.0, 0.5);
}

TEST_F(AssistPage, ButtonsSendTheirTexts) {
  const std::size_t before = st->assistant_chat.size();
  ed->click(100, 588);  // the first chip
  ed->frames(2);
  ASSERT_GE(st->assistant_chat.size(), before + 2);
  EXPECT_EQ(st->assistant_chat[before].kind, kFromUser);
  EXPECT_EQ(st->assistant_chat[before].text, "what can you do?");

  ed->click(840, 259);  // COACH ME, under the LISTEN & DIAGNOSE card
  ed->frames(2);
  ASSERT_TRUE(st->coach_step.has_value());
  EXPECT_EQ(*st->coach_step, 0);
  EXPECT_TRUE(ed->shows("Step 1 of 8"));
}

TEST_F(AssistPage, LongRepliesScrollToTheNewestRequestAndTheWheelScrollsBack) {
  for (int i = 0; i < 3; ++i) type_line("help");
  // The log has scrolled down to the newest request: it is drawn inside the log's inner area
  // (y 82..520), and the first request has gone above it.
  std::vector<float> requests;
  for (const ctui::PaintedText& r : ed->painted())
    if (r.text.find("\u203a help") != std::string::npos) requests.push_back(r.min.y);
  ASSERT_FALSE(requests.empty());
  EXPECT_LT(requests.size(), 3u);
  EXPECT_GE(requests.back(), 80.0f);
  EXPECT_LT(requests.back(), 520.0f);
  const float at = page_state<AssistPageState>(*st).assistant_scroll;
  EXPECT_GT(at, 0.0f);
  ed->wheel(300, 300, 1.0f);
  ed->frames(1);
  EXPECT_LT(page_state<AssistPageState>(*st).assistant_scroll, at);
}

TEST_F(AssistPage, EmptyLogInvitesAndEnterOnBlankSendsNothing) {
  st->assistant_chat.clear();
  ed->frames(2);
  EXPECT_TRUE(ed->shows(kAssistEmpty));
  type_line("   ");
  EXPECT_TRUE(st->assistant_chat.empty());
  EXPECT_TRUE(ed->shows(kAssistEmpty));
}

TEST_F(AssistPage, CloseClearsThePageFlag) {
  ed->click(920, 44);
  ed->frames(1);
  EXPECT_FALSE(st->assist_open);
}

}  // namespace
}  // namespace kavo::editor
