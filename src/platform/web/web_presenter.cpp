#include "platform/web/web_presenter.h"

namespace myancal {

void WebPresenter::present(const DrawList& frame, const DrawList& shown, bool resized) {
  const bool layered = frame.cached_layer_end() > 0;
  if (layered && (resized || !layer_valid_ || !frame.same_layer(shown))) {
    // The backdrop is opaque and covers the layer: no clear.
    frame.replay_layer(layer_);
    layer_valid_ = true;
    ++layer_renders_;
  }
  // The letterbox is the page's background, outside the canvas: nothing to clear there.
  if (layered) {
    app_.copy_layer();
  } else {
    app_.clear();
  }
  gui_.clear();
  frame.replay_rest(app_, gui_);
}

}  // namespace myancal
