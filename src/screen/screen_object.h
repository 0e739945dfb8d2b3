#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/images.h"
#include "platform/system.h"
#include "screen/layout.h"
#include "screen/shared_state.h"

namespace myancal {

// The pointer the objects read. It moves only while a touch or a button is down.
struct Pointer {
  float x = 0;
  float y = 0;
  bool down = false;
};

// What every screen object may reach.
struct ScreenContext {
  SharedState& state;
  const Pointer& pointer;
  Clock& clock;
  System& system;
  // Where things stand now; the scene's, which a resize may replace between frames.
  const Layout* layout = &layout::kLandscape;
  // Canvas px per screen px (CSS px on the page): what a finger's distance is on the canvas.
  float canvas_px_per_screen_px = layout::kReferenceCanvasPxPerScreenPx;
};

// The device's current year and month become the displayed ones.
inline void show_current_month(ScreenContext& ctx) {
  const LocalDate today = ctx.clock.local_today();
  ctx.state.D_Year = today.year;
  ctx.state.D_Month = today.month;
}

// The rectangle an image covers when drawn at (x, y).
constexpr Rect image_rect(Image image, float x, float y) {
  const ImageInfo& info = image_info(image);
  return {x - static_cast<float>(info.origin_x), y - static_cast<float>(info.origin_y),
          static_cast<float>(info.frame_width), static_cast<float>(info.frame_height)};
}

// A thing on the screen. It overrides only the handlers it needs. A press and a release come
// with where they landed, in canvas pixels, as they come to an overlay.
class ScreenObject {
 public:
  virtual ~ScreenObject() = default;
  virtual void update() {}
  virtual void draw(Canvas&) {}
  virtual void press(float /*x*/, float /*y*/) {}
  virtual void release(float /*x*/, float /*y*/) {}
  // The touch in progress ended with no effect (a second finger, the platform took it): to
  // every object, under the pointer or not.
  virtual void cancel() {}
  // Where presses and releases reach it: its image, or a control's hit area around it.
  virtual Rect bounds() const = 0;
  // A control's name (control_names), empty for what is not one.
  virtual std::string_view control_name() const { return {}; }
};

}  // namespace myancal
