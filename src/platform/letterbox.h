#pragma once

#include "platform/images.h"

namespace myancal {

// Where the 1918 x 1080 canvas lies in a window of w x h pixels: as large as fits, its shape
// kept, centred, the rest bars. What SDL's logical size does, for backends and tests.
struct Letterbox {
  float scale = 1;
  float x = 0;  // the canvas's left edge in window pixels
  float y = 0;  // its top edge

  static Letterbox of(int w, int h) {
    const float sw = static_cast<float>(w) / static_cast<float>(kCanvasWidth);
    const float sh = static_cast<float>(h) / static_cast<float>(kCanvasHeight);
    Letterbox b;
    b.scale = sw < sh ? sw : sh;
    b.x = (static_cast<float>(w) - b.scale * static_cast<float>(kCanvasWidth)) / 2;
    b.y = (static_cast<float>(h) - b.scale * static_cast<float>(kCanvasHeight)) / 2;
    return b;
  }
  void to_window(float cx, float cy, float& wx, float& wy) const {
    wx = x + cx * scale;
    wy = y + cy * scale;
  }
};

}  // namespace myancal
