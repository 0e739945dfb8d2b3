#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/system.h"
#include "screen/overlay.h"

namespace myancal {

// The overlays over the screen, the lowest first, and the rules they share:
//  - input: while one is open, presses, releases, moves and cancels go to the topmost open
//    one alone;
//  - touch: while one is open no touch goes on beneath it, so one that opens ends the touch
//    in progress where it stands (a drag takes no step);
//  - the back key: one thing closes per press, the topmost open overlay, else what the screen
//    beneath has open (the picker); a press that closes nothing ends the app, in the update
//    of the first frame that sees it held;
//  - closing from outside: an event closes the open overlays whose `closed_by` names it;
//  - covering: nothing beneath the topmost open overlay that `covers_screen` is drawn.
class OverlayStack {
 public:
  // What lies beneath the overlays: the screen objects.
  class Screen {
   public:
    virtual ~Screen() = default;
    // The touch in progress, if any, ends where it stands.
    virtual void end_touch() = 0;
    // Closes what the screen has open as its own button would; false when nothing is.
    virtual bool close_one() = 0;
  };

  OverlayStack(Screen& screen, System& system) : screen_(screen), system_(system) {}

  // On top of those already there.
  void push(Overlay& overlay) { overlays_.push_back(&overlay); }
  bool any_open() const { return top() != nullptr; }
  // The topmost open overlay's controls, the only ones that take presses.
  void controls(ControlList& out) const {
    if (const Overlay* overlay = top()) overlay->controls(out);
  }

  // One event of the input phase. False when it is not the stack's: input while no overlay
  // is open, the network's events, a quit.
  bool take(const InputEvent& e);
  // Called after whatever may open an overlay: the events, the updates.
  void end_touch_beneath();
  // At the start of the updates.
  void update();

  // No open overlay covers the screen: the objects beneath are drawn.
  bool screen_shows() const { return covering() == overlays_.size(); }
  // The open overlays, from the topmost that covers the screen up.
  void draw(Canvas& canvas);

 private:
  Overlay* top() const;
  std::size_t covering() const;
  void back_down();

  Screen& screen_;
  System& system_;
  std::vector<Overlay*> overlays_;
  bool back_down_ = false;     // the key is down now
  bool back_counts_ = false;   // its press closed nothing: it ends the app
  bool back_latched_ = false;  // a press of this frame, seen by the next update even if up
};

}  // namespace myancal
