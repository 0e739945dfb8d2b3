#pragma once

#include <memory>
#include <vector>

#include "platform/input.h"
#include "screen/calendar_object.h"
#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

// Creates the screen objects in their fixed order, owns the shared state, and runs the three
// phases of a frame: input, updates, draws. The order is also the order of delivery and
// drawing: later objects draw on top, overlays last.
class Scene {
 public:
  Scene(Clock& clock, System& system);

  void add_overlay(Overlay& overlay) { overlays_.push_back(&overlay); }

  // Input phase: one event.
  void handle(const InputEvent& event);
  // Update phase.
  void update();
  // Draw phase.
  void draw(Canvas& canvas);

  // As one press of the page toggle.
  void toggle_page();

  SharedState& state() { return state_; }
  const InputState& input() const { return input_; }
  CalendarObject& calendar() { return *calendar_; }

 private:
  Overlay* open_overlay() const;
  void deliver(bool press);
  void end_touch_under_overlay();

  SharedState state_;
  InputState input_;
  ScreenContext ctx_;
  std::vector<std::unique_ptr<ScreenObject>> objects_;
  CalendarObject* calendar_ = nullptr;
  std::vector<Overlay*> overlays_;
};

}  // namespace myancal
