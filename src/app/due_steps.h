#pragma once

#include <span>

#include "app/scene.h"
#include "platform/draw_list.h"
#include "platform/input.h"

namespace myancal {

// Runs the updates that fell due at one wake-up of a frame loop: the events go with the
// first, and only the last is drawn, into `frame`. False as soon as the app asked to quit.
template <typename System>
bool run_due_steps(Scene& scene, const System& system, int due, std::span<const InputEvent> events,
                   DrawList& frame) {
  for (int k = 0; k < due; ++k) {
    const bool last = k == due - 1;
    if (last) frame.clear();
    scene.step(k == 0 ? events : std::span<const InputEvent>(), frame, last);
    if (system.quit_requested()) return false;
  }
  return true;
}

}  // namespace myancal
