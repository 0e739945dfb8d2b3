#include "platform/sdl/sdl_loop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/fixed_step.h"
#include "platform/sdl/sdl_clock.h"

namespace myancal {

bool SdlLoop::show(const DrawList& frame) {
  const bool resized = window_.take_resized();
  const bool repaint = window_.take_repaint() || resized;
  if (!gate_.must_present(frame, repaint, canvas_.pixel_grid())) return false;
  presenter_.present(frame, gate_.shown(), resized, repaint);
  gate_.presented(frame);
  return true;
}

void SdlLoop::reshape() {
  const CanvasSize size = reshape_ ? reshape_(window_.area()) : CanvasSize{};
  window_.set_canvas_size(static_cast<int>(size.width), static_cast<int>(size.height));
  frame_.set_canvas_size(size.width, size.height);
  held_.set_canvas_size(size.width, size.height);
}

void SdlLoop::run(FrameSteps& app) {
  constexpr std::int64_t kFrameNs = (1000000000 + FixedStep::kRate - 1) / FixedStep::kRate;
  FixedStep steps(steady_now_ns());
  std::vector<InputEvent> events;
  long ahead = 0;     // updates run before they fell due
  bool held = false;  // held_ waits for its time: the last of those updates
  for (;;) {
    // Up to the time of the held frame, else of the first update not yet run.
    const long skip = held ? ahead - 1 : ahead;
    const std::int64_t wait_ns = steps.next_due_ns() + skip * kFrameNs - steady_now_ns();
    window_.wait(events, wait_ns > 0 ? static_cast<int>((wait_ns + 999999) / 1000000) : 0);
    int due = steps.due(steady_now_ns());
    const long early = std::min<long>(due, ahead);
    due -= static_cast<int>(early);
    ahead -= early;
    if (window_.take_area_changed()) {
      // The next picture is of the new shape: what was run ahead in the old one is not shown,
      // and an update runs now rather than show the old picture stretched.
      reshape();
      held = false;
      if (due == 0 && ahead > 0) {
        due = 1;
        ++ahead;
      }
    }
    if (held && (ahead == 0 || !events.empty() || window_.wants_repaint())) {
      show(held_);  // its time came, or input or the window asks for a picture now
      held = false;
    }
    if (due == 0 && !events.empty() && ahead > 0 && ahead < kMaxAhead) {
      due = 1;  // the updates ahead ran without this input: it goes to the next at once
      ++ahead;
    }
    if (due == 0) {
      if (ahead > 0 && window_.wants_repaint()) show(gate_.shown());
      continue;
    }
    const bool input = !events.empty();
    if (!app.run_due(due, events, frame_)) return;
    events.clear();
    if (show(frame_) || input || ahead > 0) continue;
    // Nothing new at its time: the next updates likely show nothing either.
    while (ahead < kMaxAhead) {
      if (!app.run_due(1, events, held_)) return;
      ++ahead;
      if (!held_.same_picture(gate_.shown(), canvas_.pixel_grid())) {
        held = true;
        break;
      }
    }
  }
}

}  // namespace myancal
