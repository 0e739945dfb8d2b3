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
