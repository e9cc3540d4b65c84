// What `kavo-presets set-args` prints, set through clap-host on the built plug-in, reads back
// from the saved state as the values a preset application writes.
#include "clap/state_block.h"
#include "kavo/params/param_desc.h"
#include "kavo/presets/applied_values.h"
#include "kavo/presets/factory.h"
#include "tools/kavo-presets/presets_cli.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace kavo;

// Makes one shell word out of any text, spaces included. An inner quote closes the quoting, adds
// an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shell_quoted(std::string_view s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TEST(KavoPresetsSetArgs, ReadBackThroughTheHost) {
  for (std::string_view name : {"Telephone", "Dark", "Tune Only"}) {
    const std::vector<std::string_view> args = {"set-args", name};
    std::string out;
    std::string err;
    ASSERT_EQ(tools::run_presets_cli(args, out, err), 0) << err;

    // Four characters keep the space of "Tune Only" out of the file name and still tell these
    // three presets apart. Another preset starting with the same four would write to the same
    // file.
    const std::filesystem::path state =
        std::filesystem::path(KAVO_PRESETS_WORK_DIR) / (std::string(name.substr(0, 4)) + "-state.bin");
    std::string command =
        shell_quoted(CLAP_HOST) + " save-state " + shell_quoted(CT_KAVO_BUNDLE) + " " + shell_quoted(state.string());
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      command += " --set " + shell_quoted(line);
    }
    // With no lines the checking loop would not run at all, and the test would pass without
    // comparing anything.
    ASSERT_FALSE(lines.empty()) << name;
    command += " > /dev/null";
    // Stops on a failed run, since a state file left by an earlier one could otherwise be read in
    // its place.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream file(state, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto record = ctclap::decode_state_block(bytes);
    ASSERT_TRUE(record.has_value()) << record.error();

    const auto params = presets::preset_params();
    const auto applied = presets::applied_factory_values(*presets::find_factory_preset(name));
    for (const std::string& line : lines) {
      // Only the id is taken from the line. The expected number comes from the library's applied
      // values, passed through params::settle, so the printed text is checked by way of the host.
      const std::string id = line.substr(0, line.find('='));
      const auto p = std::ranges::find(params, id, &presets::PresetParam::id);
      ASSERT_NE(p, params.end()) << id;
      const auto a = std::ranges::find(applied, id, &presets::AppliedValue::id);
      ASSERT_NE(a, applied.end()) << id;
      const auto it = record->params.find(id);
      ASSERT_NE(it, record->params.end()) << id;
      const ctclap::StateValue& v = it->second;
      const double want = params::settle(p->desc, a->value);
      double got = 0.0;
      // The saved state keeps a parameter in one of several forms; the numeric ones and bool are
      // widened to double for a single comparison. Text has no number to compare, so it ends the
      // test.
      switch (v.form) {
        case ctclap::StateValue::Form::F32:
          got = v.f32;
          break;
        case ctclap::StateValue::Form::I32:
          got = v.i32;
          break;
        case ctclap::StateValue::Form::Bool:
          got = v.b ? 1.0 : 0.0;
          break;
        case ctclap::StateValue::Form::String:
          FAIL() << id << " is saved as text";
      }
      // The tolerance grows with the parameter's range: a span of 200 allows 0.002, while spans of
      // 1 or less all allow 0.00001.
      const double span = std::abs(static_cast<double>(p->desc.range.max) - p->desc.range.min);
      EXPECT_NEAR(got, want, 1e-5 * std::max(span, 1.0)) << name << ": " << line;
    }
  }
}

}  // namespace
