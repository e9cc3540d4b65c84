#include "kavo/editor/pages/space/doubler_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

constexpr std::array<std::string_view, 8> kSnapshotIds{"vpan", "vdet", "vgain", "vback", "vfb", "vz", "vdel", "vdep"};

ctclap::Param* voice_param(const EditorState& st, std::string_view base, std::size_t voice) {
  if (!st.params) return nullptr;
  std::array<char, 16> id{};
  const auto n = fmt::format_to_n(id.data(), id.size() - 1, "{}_{}", base, voice + 1).size;
  return st.params->find(std::string_view(id.data(), std::min(n, id.size() - 1)));
}

double finite(double v) { return std::isfinite(v) ? v : 0.0; }

void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param* p, double plain) {
  if (p != nullptr) set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

bool locked(const EditorState& st, std::size_t voice) {
  const ctclap::Param* p = voice_param(st, "vlock", voice);
  return p != nullptr && p->plain() >= 0.5;
}

}  // namespace

DoublerSnapshot read_doubler_snapshot(const EditorState& st) {
  DoublerSnapshot s{};
  for (std::size_t v = 0; v < 4; ++v) {
    for (std::size_t i = 0; i < kSnapshotIds.size(); ++i) {
      const ctclap::Param* p = voice_param(st, kSnapshotIds[i], v);
      double x = p != nullptr ? finite(p->modulated_plain()) : 0.0;
      if (i == 3) x = x > 0.5 ? 1.0 : 0.0;
      s[v * 8 + i] = x;
    }
  }
  return s;
}

void follow_doubler_front_back(ctclap::ParamSetter& setter, EditorState& st, bool user_acting) {
  for (std::size_t v = 0; v < 4; ++v) {
    ctclap::Param* del = voice_param(st, "vdel", v);
    ctclap::Param* fb = voice_param(st, "vfb", v);
    ctclap::Param* pan = voice_param(st, "vpan", v);
    if (del == nullptr || fb == nullptr || pan == nullptr) continue;
    const double d = finite(del->plain());
    const double b = finite(fb->plain());
    auto& seen = st.doubler_follow[v];
    const bool moved = seen && std::fabs(d - (*seen)[0]) > 0.001 && std::fabs(b - (*seen)[1]) < 0.001;
    seen = std::array<double, 2>{d, b};
    if (!moved || !user_acting) continue;
    const double distance = std::max(d, 0.0) * 0.343 + 1.5;
    const double scale = std::clamp(distance / 10.0, 0.15, 1.0);
    const double x = std::clamp(finite(pan->plain()) / 100.0, -1.0, 1.0);
    double y = std::clamp(scale * std::cos(x * std::numbers::pi / 2.0), -1.0, 1.0);
    if (b < -0.5) y = -y;
    const double next = std::round(y * 100.0);
    if (std::fabs(next - b) >= 1.0) {
      set_plain(setter, st, fb, next);
      seen = std::array<double, 2>{d, next};
    }
  }
}

void mirror_doubler_voice(ctclap::ParamSetter& setter, EditorState& st, const DoublerSnapshot& s, std::size_t source,
                          std::size_t target) {
  const auto at = [&](std::size_t i) { return s[source * 8 + i]; };
  set_plain(setter, st, voice_param(st, "vpan", target), -at(0));
  set_plain(setter, st, voice_param(st, "vdet", target), -at(1));
  set_plain(setter, st, voice_param(st, "vgain", target), at(2));
  set_plain(setter, st, voice_param(st, "vfb", target), at(4));
  set_plain(setter, st, voice_param(st, "vz", target), at(5));
  set_plain(setter, st, voice_param(st, "vdel", target), at(6));
  set_plain(setter, st, voice_param(st, "vdep", target), at(7));
  set_plain(setter, st, voice_param(st, "vback", target), at(3) > 0.5 ? 1.0 : 0.0);
}

void mirror_doubler_pairs(ctclap::ParamSetter& setter, EditorState& st, bool user_acting) {
  const DoublerSnapshot now = read_doubler_snapshot(st);
  const bool on = st.read_field<bool>("dbl-mirror").value_or(false);
  if (on && user_acting && st.doubler_mirror_valid) {
    const auto changed = [&](std::size_t v) {
      for (std::size_t i = 0; i < 8; ++i) {
        if (now[v * 8 + i] != st.doubler_mirror_snapshot[v * 8 + i]) return true;
      }
      return false;
    };
    for (const std::size_t a : {std::size_t{0}, std::size_t{2}}) {
      const std::size_t b = a + 1;
      if (locked(st, a) || locked(st, b)) continue;
      if (changed(a)) {
        mirror_doubler_voice(setter, st, now, a, b);
      } else if (changed(b)) {
        mirror_doubler_voice(setter, st, now, b, a);
      }
    }
  }
  st.doubler_mirror_snapshot = read_doubler_snapshot(st);
  st.doubler_mirror_valid = true;
}

}  // namespace kavo::editor
