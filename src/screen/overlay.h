#pragma once

#include "platform/canvas.h"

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

// A strip drawn over the objects (in GUI pixels) that takes the presses landing on it.
class Band {
 public:
  virtual ~Band() = default;
  virtual bool catches(float canvas_x, float canvas_y) const = 0;
  virtual void draw() = 0;
};

}  // namespace myancal
