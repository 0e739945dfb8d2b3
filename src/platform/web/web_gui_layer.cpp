#include "platform/web/web_gui_layer.h"

#include "platform/letterbox.h"

namespace myancal {

// The page centres the app canvas in the viewport, as large as fits.
void WebGuiLayer::from_canvas(float x, float y, float& gx, float& gy) const {
  Letterbox::of(width(), height()).to_window(x, y, gx, gy);
}

}  // namespace myancal
