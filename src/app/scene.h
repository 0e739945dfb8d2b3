#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_network.h"
#include "app/overlay_stack.h"
#include "month/holiday_days.h"
#include "platform/gui_layer.h"
#include "platform/input.h"
#include "screen/calendar_object.h"
#include "screen/day_panel.h"
#include "screen/hundred_years_picker.h"
#include "screen/layout.h"
#include "screen/link_buttons.h"
#include "screen/main_buttons.h"
#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

struct SceneSettings {
  std::string more_app_url;
  std::string facebook_url;
  AdIds ad_ids;
  // The announced and estimated days over the rule holidays; none: the built-in ones. It
  // outlives the scene.
  const HolidayDays* holidays = nullptr;
  // Hears of each press of the language button, to keep the choice for the next run.
  LanguageButton::Chosen lang_chosen = {};
};

// Creates the screen objects in their fixed order, owns the shared state, and runs a frame.
// The order is also the order of delivery and drawing: later objects draw on top; the bands
// (the ad banner), then the overlays, last. App puts one together with its dialog and its
// ad network.
class Scene final : private OverlayStack::Screen {
 public:
  Scene(Clock& clock, System& system, AdNetwork& ads, GuiLayer& gui, const SceneSettings& settings);

  // On top of the day panel and of those added before; see OverlayStack.
  void add_overlay(Overlay& overlay) { overlays_.push(overlay); }
  void add_band(Band& band) { bands_.push_back(&band); }

  // One frame, the only place that runs its phases, in this order:
  //  1. the events, in order: pointer, back key, desktop keys and wheel, network, closes; a
  //     kCancel ends the touch in progress with no effect (to the topmost open overlay, else
  //     to the objects its press reached) and its later moves and release are dropped;
  //  2. every object's update, then the ad network's notifications;
  //  3. when `draw` is true, every draw onto `canvas`: the calendar's month layer first,
  //     closed by `end_cached_layer`, then the rest, the GUI layer's band, the overlays.
  // Every driver calls it once per update of 1/60 s; one catching up after a stall passes
  // `draw` false for all but the last. A quit event ends the frame at once.
  void step(std::span<const InputEvent> events, Canvas& canvas, bool draw);

  // Where things stand from the next update on (the drawing area's shape changed); what is
  // open stays open, and a drag in progress ends where the pointer is.
  void set_layout(const Layout& layout);
  const Layout& layout() const { return layout_; }

  // How many canvas px one screen px (a CSS px on the page, a window pixel on a desktop)
  // covers now: the factor by which the canvas is drawn smaller on the screen, e.g. 1080/390
  // for the landscape canvas letterboxed into an 844 x 390 viewport, 1080/375 for the upright
  // canvas in a 375 px wide one. The finger's distances (the hold's tolerance, the swipes;
  // layout.h) are screen px, the same on every device; the driver sets the scale whenever the
  // drawing area or the layout changes. Until then, and in headless runs, tests and
  // benchmarks: layout::kReferenceCanvasPxPerScreenPx, the phone the canvas distances were
  // tuned on, where a landscape swipe is as many canvas px as ever. A value that is not a
  // positive number is ignored.
  void set_screen_scale(float canvas_px_per_screen_px);
  float screen_scale() const { return ctx_.canvas_px_per_screen_px; }

  // The hit areas of the controls that can be pressed now, in canvas px, into `out` (cleared
  // first; no allocation): the topmost open overlay's buttons while one is open, else every
  // object's that is a control and lies wholly on the canvas (the picker's while it is open,
  // its day row in the Myanmar-date mode, a link button once risen). Named by control_names;
  // called on demand, by the page and by tests.
  void controls(ControlList& out) const;

  // As one press of the page toggle.
  void toggle_page() { page_toggle_->toggle(); }
  // As one press of the language button.
  void switch_language() { language_->switch_language(); }

  SharedState& state() { return state_; }
  const SharedState& state() const { return state_; }
  const Pointer& pointer() const { return pointer_; }
  CalendarObject& calendar() { return *calendar_; }
  PageToggle& page_toggle() { return *page_toggle_; }
  const LanguageButton& language_button() const { return *language_; }
  HundredYearButton& hundred_year_button() { return *hundred_; }
  PickerShared& picker() { return picker_; }
  const HundredYearButton& hundred_year_button() const { return *hundred_; }
  LinkButton& more_app() { return *more_app_; }
  const LinkButton& more_app() const { return *more_app_; }
  LinkButton& facebook() { return *facebook_; }
  const LinkButton& facebook() const { return *facebook_; }
  AdController& ad_controller() { return *ads_controller_; }
  // The date the picker's Myanmar-date mode has chosen.
  const MyanmarDateChoice& picker_choice() const { return picker_.choice; }
  DayPanel& day_panel() { return day_panel_; }
  const DayPanel& day_panel() const { return day_panel_; }

 private:
  template <typename T, typename... Args>
  T* add(Args&&... args);

  // OverlayStack::Screen
  void end_touch() override;
  bool close_one() override;

  bool picker_open() const { return state_.YY100 != kPickerHidden; }
  bool band_catches(float x, float y) const;
  void deliver(bool press, float x, float y);
  void handle(const InputEvent& event);
  void key(Key key);
  void update();
  void open_day_panel();
  void serve_calendar_file();
  void draw(Canvas& canvas);

  SharedState state_;
  PickerShared picker_;
  Pointer pointer_;
  Layout layout_;
  ScreenContext ctx_;
  AdNetwork& ads_;
  std::vector<std::unique_ptr<ScreenObject>> objects_;
  CalendarObject* calendar_;
  PageToggle* page_toggle_;
  TodayButton* today_;
  LanguageButton* language_;
  HundredYearButton* hundred_;
  LinkButton* more_app_;
  LinkButton* facebook_;
  AdController* ads_controller_;
  const HolidayDays& holidays_;
  std::vector<Band*> bands_;
  OverlayStack overlays_;
  DayPanel day_panel_;
  std::vector<AdNotification> notifications_;
  // The objects the touch in progress pressed: those a kCancel reaches. Its capacity is every
  // object's, reserved once.
  std::vector<ScreenObject*> touched_;
  bool touch_cancelled_ = false;  // its moves and release are ignored until the next press
  int pending_day_cell_ = -1;  // a right click's or a held press's cell, opened after the updates
};

}  // namespace myancal
