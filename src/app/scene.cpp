#include "app/scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calendar_file/ics_writer.h"
#include "month/texts.h"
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
    : ctx_{state_, pointer_, clock, system, &layout_},
      ads_(ads),
      holidays_(settings.holidays ? *settings.holidays : HolidayDays::built_in()),
      overlays_(*this, system) {
  show_current_month(ctx_);

  calendar_ = add<CalendarObject>(ctx_);
  calendar_->set_holidays(holidays_);
  page_toggle_ = add<PageToggle>(ctx_);
  today_ = add<TodayButton>(ctx_);
  add<ExitButton>(ctx_);
  language_ = add<LanguageButton>(ctx_, settings.lang_chosen);
  hundred_ = add<HundredYearButton>(ctx_);
  for (const PickerElement::Role role :
       {PickerElement::kMask, PickerElement::kYearCaption, PickerElement::kMonthCaption,
        PickerElement::kBackTenYears, PickerElement::kBackOneYear, PickerElement::kPrevMonth,
        PickerElement::kNextMonth, PickerElement::kForwardOneYear, PickerElement::kForwardTenYears,
        PickerElement::kOk, PickerElement::kModeSwitch, PickerElement::kDayCaption,
        PickerElement::kPrevDay, PickerElement::kNextDay}) {
    add<PickerElement>(ctx_, role, picker_);
  }
  more_app_ = add<LinkButton>(ctx_, LinkButton::kMoreApp, settings.more_app_url);
  facebook_ = add<LinkButton>(ctx_, LinkButton::kFacebook, settings.facebook_url);
  ads_controller_ = add<AdController>(ctx_, ads, gui, settings.ad_ids);

  touched_.reserve(objects_.size());
  calendar_->start_up();
  // The lowest overlay: whatever opens over it (a dialog, an interstitial) closes first.
  day_panel_.set_layout(layout_);
  overlays_.push(day_panel_);
}

void Scene::set_layout(const Layout& layout) {
  layout_ = layout;
  end_touch();  // the calendar comes to rest at the new layout's place
}

void Scene::set_screen_scale(float canvas_px_per_screen_px) {
  if (std::isfinite(canvas_px_per_screen_px) && canvas_px_per_screen_px > 0) {
    ctx_.canvas_px_per_screen_px = canvas_px_per_screen_px;
  }
}

void Scene::step(std::span<const InputEvent> events, Canvas& canvas, bool draw_frame) {
  overlays_.end_touch_beneath();
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kQuit) {
      ctx_.system.quit();
      return;
    }
    handle(e);
    overlays_.end_touch_beneath();
  }
  update();
  if (draw_frame) draw(canvas);
}

void Scene::handle(const InputEvent& e) {
  if (e.kind == InputEvent::kPress) touch_cancelled_ = false;
  if (touch_cancelled_ && (e.kind == InputEvent::kMove || e.kind == InputEvent::kRelease)) return;
  if (e.kind == InputEvent::kCancel) touch_cancelled_ = true;
  if (overlays_.take(e)) {
    serve_calendar_file();  // the day panel's button asks on its release
    return;
  }
  switch (e.kind) {
    case InputEvent::kPress:
      if (band_catches(e.x, e.y)) break;
      pointer_ = {e.x, e.y, true};
      deliver(true, e.x, e.y);
      break;
    case InputEvent::kRelease:
      pointer_ = {e.x, e.y, false};
      deliver(false, e.x, e.y);
      touched_.clear();
      break;
    case InputEvent::kCancel:
      pointer_.down = false;
      for (ScreenObject* object : touched_) object->cancel();
      touched_.clear();
      break;
    case InputEvent::kMove:
      if (pointer_.down) pointer_ = {e.x, e.y, true};
      break;
    case InputEvent::kRightClick:
      if (!picker_open()) pending_day_cell_ = layout_.cell_at(e.x, e.y);
      break;
    case InputEvent::kKey:
      key(e.key);
      break;
    case InputEvent::kWheel:
      if (e.steps != 0) key(e.steps > 0 ? Key::right : Key::left);
      break;
    case InputEvent::kNetworkOn:
    case InputEvent::kNetworkOff:
      ctx_.system.set_network(e.kind == InputEvent::kNetworkOn);
      break;
    default:
      break;  // the overlay stack's
  }
}

// Every object under the pointer gets it, not only the topmost.
void Scene::deliver(bool press, float x, float y) {
  for (const auto& object : objects_) {
    if (!object->bounds().contains(x, y)) continue;
    if (press) {
      if (std::find(touched_.begin(), touched_.end(), object.get()) == touched_.end()) {
        touched_.push_back(object.get());  // within the capacity reserved for every object
      }
      object->press(x, y);
    } else {
      object->release(x, y);
    }
  }
}

void Scene::controls(ControlList& out) const {
  out.clear();
  if (overlays_.any_open()) {
    overlays_.controls(out);
    return;
  }
  for (const auto& object : objects_) {
    const std::string_view name = object->control_name();
    if (name.empty()) continue;
    const Rect r = object->bounds();
    if (r.x >= 0 && r.y >= 0 && r.x + r.w <= layout_.width && r.y + r.h <= layout_.height) {
      out.add(name, r);
    }
  }
}

bool Scene::band_catches(float x, float y) const {
  for (const Band* b : bands_) {
    if (b->catches(x, y)) return true;
  }
  return false;
}

// The objects get the release they would get at the pointer's position.
void Scene::end_touch() {
  if (!pointer_.down) return;
  pointer_.down = false;
  deliver(false, pointer_.x, pointer_.y);
  touched_.clear();
}

bool Scene::close_one() {
  if (!picker_open()) return false;
  hundred_->toggle_picker();
  return true;
}

// Desktop keys act like a press on a button, and only while the picker is closed.
void Scene::key(Key k) {
  if (picker_open()) return;
  switch (k) {
    case Key::right:
      step_month(state_, +1);
      break;
    case Key::left:
      step_month(state_, -1);
      break;
    case Key::down:
    case Key::page_down:
      step_year(state_, +1);
      break;
    case Key::up:
    case Key::page_up:
      step_year(state_, -1);
      break;
    case Key::home:
      today_->go_to_today();
      break;
  }
}

void Scene::update() {
  overlays_.update();
  for (const auto& object : objects_) object->update();
  open_day_panel();
  // Notifications are handed over between frames, never during an update.
  ads_.next_frame();
  notifications_.clear();
  ads_.take_notifications(notifications_);
  for (const AdNotification& n : notifications_) ads_controller_->notify(n);
  overlays_.end_touch_beneath();
}

// Opens on the grid this frame's updates built; the touch in progress then ends.
void Scene::open_day_panel() {
  if (const int held = calendar_->take_held_cell(); held >= 0) pending_day_cell_ = held;
  // The day the picker's OK found, in the month this frame's updates built for it.
  if (MyanmarDateChoice& c = picker_.choice; c.open_day != 0) {
    if (c.open_year == state_.D_Year && c.open_month == state_.D_Month) {
      pending_day_cell_ = calendar_->month().First_day + c.open_day - 1;
    }
    c.open_year = c.open_month = c.open_day = 0;
  }
  const int cell = pending_day_cell_;
  pending_day_cell_ = -1;
  const LanguageTexts& texts = texts_of(state_.lang);
  // A language chosen while the panel is open shows in it at once.
  if (day_panel_.is_open() && &day_panel_.texts() != &texts &&
      day_panel_.content().year == state_.D_Year && day_panel_.content().month == state_.D_Month) {
    day_panel_.relabel(calendar_->month().grid,
                       calendar_->month().First_day + day_panel_.content().day - 1, texts);
  }
  if (cell < 0 || overlays_.any_open() || picker_open()) return;
  day_panel_.open(calendar_->month().grid, cell, state_.D_Year, state_.D_Month, texts);
}

void Scene::serve_calendar_file() {
  const int year = day_panel_.take_calendar_file_request();
  if (year == 0) return;
  const LanguageTexts& texts = texts_of(state_.lang);
  const IcsFile file = holiday_calendar(year, year, holidays_, state_.lang);
  const std::string name = "myanmar-holidays-" + std::to_string(year) + ".ics";
  const SavedFile saved = ctx_.system.save_file(name, "text/calendar", file.text);
  day_panel_.set_calendar_file_result(
      std::string(saved.ok ? texts.saved : texts.not_saved) + saved.where, saved.ok);
}

void Scene::draw(Canvas& canvas) {
  if (overlays_.screen_shows()) {
    if (layout_.portrait) {  // the landscape backdrop's navy, its paper under the grid drawn later
      canvas.draw_image(Image::panel, 0, 0, 0, layout_.cover_scale(), 0x182234, 1);
    } else {
      canvas.draw_image(Image::backdrop, 0, 0, 0, 1, 0xFFFFFF, 1);
    }
    for (const auto& object : objects_) object->draw(canvas);
    for (Band* b : bands_) b->draw();
  }
  overlays_.draw(canvas);
}

}  // namespace myancal
