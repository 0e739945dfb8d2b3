#include "app/overlay_stack.h"

namespace myancal {

// The last pushed of those open.
Overlay* OverlayStack::top() const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    if ((*it)->is_open()) return *it;
  }
  return nullptr;
}

// The topmost open overlay that covers the screen; the count when none does.
std::size_t OverlayStack::covering() const {
  for (std::size_t k = overlays_.size(); k-- > 0;) {
    if (overlays_[k]->is_open() && overlays_[k]->covers_screen()) return k;
  }
  return overlays_.size();
}

bool OverlayStack::take(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::kPress:
    case InputEvent::kRelease:
    case InputEvent::kMove:
    case InputEvent::kCancel:
    case InputEvent::kRightClick:
    case InputEvent::kKey:
    case InputEvent::kWheel: {
      Overlay* overlay = top();
      if (!overlay) return false;
      if (e.kind == InputEvent::kPress) overlay->press(e.x, e.y);
      if (e.kind == InputEvent::kRelease) overlay->release(e.x, e.y);
      if (e.kind == InputEvent::kCancel) overlay->cancel();
      return true;
    }
    case InputEvent::kBackDown:
      back_down();
      return true;
    case InputEvent::kBackUp:
      back_down_ = false;
      back_counts_ = false;
      return true;
    case InputEvent::kDialogClose:
    case InputEvent::kAdClose:
      for (Overlay* o : overlays_) {
        if (o->is_open() && o->closed_by(e.kind)) o->close();
      }
      return true;
    case InputEvent::kNetworkOn:
    case InputEvent::kNetworkOff:
    case InputEvent::kQuit:
      return false;
  }
  return false;
}

void OverlayStack::back_down() {
  if (back_down_) return;  // a repeat
  back_down_ = true;
  back_counts_ = false;
  if (Overlay* overlay = top()) {
    overlay->close();
  } else if (!screen_.close_one()) {
    back_counts_ = true;
    back_latched_ = true;
  }
}

void OverlayStack::end_touch_beneath() {
  if (any_open()) screen_.end_touch();
}

void OverlayStack::update() {
  if (back_counts_ || back_latched_) system_.quit();
  back_latched_ = false;
}

void OverlayStack::draw(Canvas& canvas) {
  const std::size_t covering_one = covering();
  for (std::size_t k = covering_one == overlays_.size() ? 0 : covering_one; k < overlays_.size();
       ++k) {
    if (overlays_[k]->is_open()) overlays_[k]->draw(canvas);
  }
}

}  // namespace myancal
