#include "platform/web/web_gui_layer.h"

namespace myancal {

void WebGuiLayer::from_canvas(float x, float y, float& gx, float& gy) const {
  page_.placement().to_window(x, y, gx, gy);
}

}  // namespace myancal
