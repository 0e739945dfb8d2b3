#include "app/scene.h"

#include <string>

#include "app/ics_command.h"
#include "platform/images.h"
#include "screen/layout.h"

namespace myancal {

template <typename T, typename... Args>
T* Scene::add(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = object.get();
  objects_.push_back(std::move(object));
  return raw;
}

Scene::Scene(Clock& clock, System& system, AdNetwork& ads, GuiLayer& gui,
             const SceneSettings& settings)
    : ctx_{state_, input_, clock, system}, ads_(ads) {
  show_current_month(ctx_);

  calendar_ = add<CalendarObject>(ctx_);
  page_toggle_ = add<PageToggle>(ctx_);
  add<TodayButton>(ctx_);
  add<ExitButton>(ctx_);
  hundred_ = add<HundredYearButton>(ctx_);
  for (const PickerElement::Role role :
       {PickerElement::kMask, PickerElement::kYearCaption, PickerElement::kMonthCaption,
        PickerElement::kBackTenYears, PickerElement::kBackOneYear, PickerElement::kPrevMonth,
        PickerElement::kNextMonth, PickerElement::kForwardOneYear, PickerElement::kForwardTenYears,
        PickerElement::kOk}) {
    add<PickerElement>(ctx_, role);
  }
  more_app_ = add<LinkButton>(ctx_, LinkButton::kMoreApp, settings.more_app_url);
  facebook_ = add<LinkButton>(ctx_, LinkButton::kFacebook, settings.facebook_url);
  ads_controller_ = add<AdController>(ctx_, ads, gui, settings.ad_ids);

  calendar_->start_up();
  // The lowest overlay: whatever opens over it (a dialog, an interstitial) closes first.
  overlays_.push_back(&day_panel_);
}

Overlay* Scene::open_overlay() const {
  for (Overlay* o : overlays_) {
    if (o->is_open()) return o;
  }
  return nullptr;
}

bool Scene::band_catches(float x, float y) const {
  for (const Band* b : bands_) {
    if (b->catches(x, y)) return true;
  }
  return false;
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
      } else if (!band_catches(e.x, e.y)) {
        p = {e.x, e.y, true};
        deliver(true);
      }
      break;
    case InputEvent::kRelease:
      if (overlay) {
        overlay->release(e.x, e.y);
        serve_calendar_file();
      } else {
        p = {e.x, e.y, false};
        deliver(false);
      }
      break;
    case InputEvent::kMove:
      if (!overlay && p.down) {
        p.x = e.x;
        p.y = e.y;
      }
      break;
    case InputEvent::kRightClick:
      if (!overlay && state_.YY100 == kPickerHidden) pending_day_cell_ = layout::cell_at(e.x, e.y);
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

// Opens on the grid this frame's updates built; the touch in progress then ends.
void Scene::open_day_panel() {
  if (const int held = calendar_->take_held_cell(); held >= 0) pending_day_cell_ = held;
  const int cell = pending_day_cell_;
  pending_day_cell_ = -1;
  if (cell < 0 || open_overlay() || state_.YY100 != kPickerHidden) return;
  day_panel_.open(calendar_->month().grid, cell, state_.D_Year, state_.D_Month);
}

void Scene::serve_calendar_file() {
  const int year = day_panel_.take_calendar_file_request();
  if (year == 0) return;
  const IcsFile file = holiday_calendar(year, year);
  const std::string name = "myanmar-holidays-" + std::to_string(year) + ".ics";
  const SavedFile saved = ctx_.system.save_file(name, "text/calendar", file.text);
  day_panel_.set_calendar_file_result((saved.ok ? "Saved: " : "Not saved: ") + saved.where,
                                      saved.ok);
}

void Scene::update() {
  for (const auto& object : objects_) object->update();
  open_day_panel();
  // Notifications are handed over between frames, never during an update.
  ads_.next_frame();
  notifications_.clear();
  ads_.take_notifications(notifications_);
  for (const AdNotification& n : notifications_) ads_controller_->notify(n);
  end_touch_under_overlay();
}

void Scene::draw(Canvas& canvas) {
  canvas.draw_image(Image::backdrop, 0, 0, 0, 1, 0xFFFFFF, 1);
  for (const auto& object : objects_) object->draw(canvas);
  for (Band* b : bands_) b->draw();
  for (Overlay* o : overlays_) {
    if (o->is_open()) o->draw(canvas);
  }
}

}  // namespace myancal
