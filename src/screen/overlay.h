#pragma once

#include "platform/canvas.h"
#include "screen/screen_object.h"

namespace myancal {

// Something drawn over the whole screen that, while open, takes all input.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool is_open() const = 0;
  virtual void press(float x, float y) = 0;
  virtual void release(float x, float y) = 0;
  virtual void draw(Canvas& canvas) = 0;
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
