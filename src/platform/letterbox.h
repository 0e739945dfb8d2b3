#pragma once

#include "platform/images.h"

namespace myancal {

// Where a canvas of canvas_w x canvas_h (the landscape 1918 x 1080 unless given) lies in a
// window of w x h pixels: as large as fits, its shape kept, centred, the rest bars. What
// SDL's logical size does, for backends and tests.
struct Letterbox {
  float scale = 1;  // window pixels per canvas pixel
  float x = 0;      // the canvas's left edge in window pixels
  float y = 0;      // its top edge

  static Letterbox of(int w, int h, float canvas_w = kCanvasWidth, float canvas_h = kCanvasHeight) {
    const float sw = static_cast<float>(w) / canvas_w;
    const float sh = static_cast<float>(h) / canvas_h;
    Letterbox b;
    b.scale = sw < sh ? sw : sh;
    b.x = (static_cast<float>(w) - b.scale * canvas_w) / 2;
    b.y = (static_cast<float>(h) - b.scale * canvas_h) / 2;
    return b;
  }
  void to_window(float cx, float cy, float& wx, float& wy) const {
    wx = x + cx * scale;
    wy = y + cy * scale;
  }
};

}  // namespace myancal
