#pragma once

#include "platform/canvas.h"
#include "platform/input.h"
#include "screen/controls.h"
#include "screen/screen_object.h"

namespace myancal {

// Something drawn over the screen that, while open, takes all input: the dialog, a shown
// interstitial, a panel. It takes a press and a release as a screen object does. To add one,
// implement this and put it on the app's OverlayStack (`Scene::add_overlay`), which says how
// the open ones share the input, the back key and the screen.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool is_open() const = 0;
  virtual void close() = 0;
  virtual void press(float x, float y) = 0;
  virtual void release(float x, float y) = 0;
  // The touch in progress ended with no effect: no button of it fires.
  virtual void cancel() {}
  // Its buttons' hit areas while it is open (see Scene::controls).
  virtual void controls(ControlList&) const {}
  virtual void draw(Canvas& canvas) = 0;
  // Whether an event of this kind closes it from outside (scripts, a platform's own button).
  virtual bool closed_by(InputEvent::Kind) const { return false; }
  // Opaque over the whole canvas while open: nothing beneath it need be drawn.
  virtual bool covers_screen() const { return false; }
};

}  // namespace myancal

namespace myancal {

// A button on an overlay: clicked by a release over it that follows a press on it.
class OverlayButton {
 public:
  explicit OverlayButton(Rect rect) : rect_(rect) {}
  void press(float x, float y) { armed_ = rect_.contains(x, y); }
  bool release(float x, float y) {
    const bool clicked = armed_ && rect_.contains(x, y);
    armed_ = false;
    return clicked;
  }
  void reset() { armed_ = false; }
  // Where it stands now, the layout having changed.
  void place(Rect rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }

 private:
  Rect rect_;
  bool armed_ = false;
};

// A strip drawn over the objects (in GUI pixels) that takes the presses landing on it.
class Band {
 public:
  virtual ~Band() = default;
  virtual bool catches(float canvas_x, float canvas_y) const = 0;
  virtual void draw() = 0;
};

}  // namespace myancal
