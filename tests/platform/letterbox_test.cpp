#include "platform/letterbox.h"

#include <gtest/gtest.h>

#include "screen/layout.h"

namespace myancal {
namespace {

// The page's canvas for a viewport, as the browser driver places it: the layout of the
// viewport's shape, as large as fits, centred. An upright viewport whose shape the upright
// canvas can take (1080 wide, 1620..2560 tall) is filled whole; a wider one (a 4:3 tablet)
// is filled top to bottom, a taller one side to side. Sideways the landscape canvas keeps its
// shape.
TEST(Letterbox, TheLayoutOfAViewportFillsItAndStaysInside) {
  enum Fills { kBoth, kHeight, kWidth };
  struct Case {
    const char* name;
    int w, h;
    bool portrait;
    Fills fills;
  };
  const Case cases[] = {
      {"the smallest phone upright", 360, 640, true, kBoth},
      {"a small phone upright", 375, 667, true, kBoth},
      {"a tall phone upright", 390, 844, true, kBoth},
      {"a large phone upright", 412, 915, true, kBoth},
      {"a tablet upright", 820, 1180, true, kHeight},
      {"a 4:3 tablet upright", 768, 1024, true, kHeight},
      {"a large tablet upright", 1024, 1366, true, kHeight},
      {"a window past the tallest canvas", 400, 1200, true, kWidth},
      {"a small phone sideways", 667, 375, false, kHeight},
      {"a phone sideways", 844, 390, false, kHeight},
      {"a tablet sideways", 1180, 820, false, kWidth},
      {"a square window", 800, 800, false, kWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    const Layout l = layout::layout_for_area(c.w, c.h);
    EXPECT_EQ(l.portrait, c.portrait);
    const Letterbox b = Letterbox::of(c.w, c.h, l.width, l.height);
    const float shown_w = l.width * b.scale, shown_h = l.height * b.scale;
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_NEAR(b.x * 2 + shown_w, w, 0.01f);  // centred
    EXPECT_NEAR(b.y * 2 + shown_h, h, 0.01f);
    // The upright canvas's height is rounded to a whole pixel: within a pixel of the shape.
    if (c.fills != kHeight) {
      EXPECT_GE(shown_w, w - 1);
    }
    if (c.fills != kWidth) {
      EXPECT_GE(shown_h, h - 1);
    }
  }
}

// Without a canvas size it is the landscape canvas's, as SDL's logical size places it.
TEST(Letterbox, TheLandscapeCanvasByDefault) {
  const Letterbox b = Letterbox::of(1918, 1080 * 2);
  EXPECT_FLOAT_EQ(b.scale, 1);
  EXPECT_FLOAT_EQ(b.x, 0);
  EXPECT_FLOAT_EQ(b.y, 540);
  float wx = 0, wy = 0;
  b.to_window(100, 50, wx, wy);
  EXPECT_FLOAT_EQ(wx, 100);
  EXPECT_FLOAT_EQ(wy, 590);
}

}  // namespace
}  // namespace myancal
