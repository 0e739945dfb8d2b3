#pragma once

#include "platform/images.h"

namespace myancal {

// Where a canvas of canvas_w x canvas_h (the layout's: the landscape 1918 x 1080 unless
// given, 1080 wide upright) lies in a window of w x h pixels: as large as fits, its shape
// kept, centred, the rest bars. What SDL's logical size does, for backends and tests.
struct Letterbox {
  float scale = 1;  // window pixels per canvas pixel
  float x = 0;      // the canvas's left edge in window pixels
  float y = 0;      // its top edge
  float width = 0;  // the canvas's extent in window pixels
  float height = 0;

  static Letterbox of(int w, int h, float canvas_w = kCanvasWidth, float canvas_h = kCanvasHeight) {
    Letterbox b;
    if (w <= 0 || h <= 0 || canvas_w <= 0 || canvas_h <= 0) return b;
    const float sw = static_cast<float>(w) / canvas_w;
    const float sh = static_cast<float>(h) / canvas_h;
    b.scale = sw < sh ? sw : sh;
    b.width = b.scale * canvas_w;
    b.height = b.scale * canvas_h;
    b.x = (static_cast<float>(w) - b.width) / 2;
    b.y = (static_cast<float>(h) - b.height) / 2;
    return b;
  }
  void to_window(float cx, float cy, float& wx, float& wy) const {
    wx = x + cx * scale;
    wy = y + cy * scale;
  }
  // A window point in canvas pixels (outside the canvas too: a bar's point lies beyond an edge).
  void to_canvas(float wx, float wy, float& cx, float& cy) const {
    cx = (wx - x) / scale;
    cy = (wy - y) / scale;
  }
};

}  // namespace myancal
