#include "ui/repaint.h"

#include <algorithm>
#include <cmath>

namespace ctui {

void RepaintSchedule::frame_done(double now, RepaintRequest request) {
  dirty_ = false;
  timed_ = false;
  switch (request.kind) {
    case RepaintRequest::Kind::now:
      dirty_ = true;
      break;
    case RepaintRequest::Kind::after:
      timed_ = true;
      at_ = now + static_cast<double>(request.after_ms) / 1000.0;
      break;
    case RepaintRequest::Kind::on_input:
      break;
  }
}

bool RepaintSchedule::due(double now) const {
  if (dirty_) return true;
  if (!timed_) return false;
  // A clock that jumps backwards (or a NaN time) must not stall the editor for ever.
  if (!std::isfinite(now) || now < at_ - 60.0) return true;
  // The host's timer ticks at its own phase; a tick a little before the wanted time draws now
  // rather than a whole period late (which would halve a 60 Hz rate).
  constexpr double kTickSlack = 0.004;
  return now >= at_ - kTickSlack;
}

double RepaintSchedule::wait(double now) const {
  if (due(now)) return 0.0;
  if (!timed_) return 1e9;
  return std::max(0.0, at_ - now);
}

}  // namespace ctui
