#include "app/scene.h"

#include "platform/images.h"

namespace myancal {

Scene::Scene(Clock& clock, System& system) : ctx_{state_, input_, clock, system} {
  auto calendar = std::make_unique<CalendarObject>(ctx_);
  calendar_ = calendar.get();
  objects_.push_back(std::move(calendar));
  calendar_->start_up();
}

Overlay* Scene::open_overlay() const {
  for (Overlay* o : overlays_) {
    if (o->is_open()) return o;
  }
  return nullptr;
}

// Every object under the pointer gets it, not only the topmost.
void Scene::deliver(bool press) {
  const Pointer& p = input_.pointer;
  for (const auto& object : objects_) {
    if (!object->bounds().contains(p.x, p.y)) continue;
    if (press) {
      object->press();
    } else {
      object->release();
    }
  }
}

// An overlay that opens ends the touch in progress where it stands, so a drag takes no step.
void Scene::end_touch_under_overlay() {
  if (!input_.pointer.down || !open_overlay()) return;
  input_.pointer.down = false;
  deliver(false);
}

void Scene::handle(const InputEvent& e) {
  end_touch_under_overlay();
  Pointer& p = input_.pointer;
  Overlay* overlay = open_overlay();
  switch (e.kind) {
    case InputEvent::kPress:
      if (overlay) {
        overlay->press(e.x, e.y);
        break;
      }
      p = {e.x, e.y, true};
      deliver(true);
      break;
    case InputEvent::kRelease:
      if (overlay) {
        overlay->release(e.x, e.y);
        break;
      }
      p = {e.x, e.y, false};
      deliver(false);
      break;
    case InputEvent::kMove:
      if (!overlay && p.down) {
        p.x = e.x;
        p.y = e.y;
      }
      break;
    case InputEvent::kBackDown:
      input_.back_held = true;
      break;
    case InputEvent::kBackUp:
      input_.back_held = false;
      break;
    case InputEvent::kQuit:
      break;
  }
  end_touch_under_overlay();
}

void Scene::toggle_page() { state_.Page = state_.Page == 1 ? 0 : 1; }

void Scene::update() {
  for (const auto& object : objects_) object->update();
  end_touch_under_overlay();
}

void Scene::draw(Canvas& canvas) {
  canvas.draw_image(Image::backdrop, 0, 0, 0, 1, 0xFFFFFF, 1);
  for (const auto& object : objects_) object->draw(canvas);
  for (Overlay* o : overlays_) {
    if (o->is_open()) o->draw(canvas);
  }
}

}  // namespace myancal
