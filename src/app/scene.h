#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_network.h"
#include "platform/gui_layer.h"
#include "platform/input.h"
#include "screen/calendar_object.h"
#include "screen/day_panel.h"
#include "screen/hundred_years_picker.h"
#include "screen/link_buttons.h"
#include "screen/main_buttons.h"
#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

struct SceneSettings {
  std::string more_app_url;
  std::string facebook_url;
  AdIds ad_ids;
};

// Creates the screen objects in their fixed order, owns the shared state, and runs the three
// phases of a frame: input, updates, draws. The order is also the order of delivery and
// drawing: later objects draw on top; the ad banner, then overlays, last.
class Scene {
 public:
  Scene(Clock& clock, System& system, AdNetwork& ads, GuiLayer& gui, const SceneSettings& settings);

  void add_overlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void add_band(Band& band) { bands_.push_back(&band); }

  // Input phase: one event.
  void handle(const InputEvent& event);
  // Update phase, then the ad network's notifications.
  void update();
  // Draw phase.
  void draw(Canvas& canvas);

  // As one press of the page toggle.
  void toggle_page() { page_toggle_->press(); }

  SharedState& state() { return state_; }
  const InputState& input() const { return input_; }
  CalendarObject& calendar() { return *calendar_; }
  PageToggle& page_toggle() { return *page_toggle_; }
  HundredYearButton& hundred_year_button() { return *hundred_; }
  LinkButton& more_app() { return *more_app_; }
  LinkButton& facebook() { return *facebook_; }
  AdController& ad_controller() { return *ads_controller_; }
  DayPanel& day_panel() { return day_panel_; }
  const DayPanel& day_panel() const { return day_panel_; }

 private:
  template <typename T, typename... Args>
  T* add(Args&&... args);
  Overlay* open_overlay() const;
  bool band_catches(float x, float y) const;
  void deliver(bool press);
  void end_touch_under_overlay();
  void open_day_panel();
  void serve_calendar_file();

  SharedState state_;
  InputState input_;
  ScreenContext ctx_;
  AdNetwork& ads_;
  std::vector<std::unique_ptr<ScreenObject>> objects_;
  CalendarObject* calendar_;
  PageToggle* page_toggle_;
  HundredYearButton* hundred_;
  LinkButton* more_app_;
  LinkButton* facebook_;
  AdController* ads_controller_;
  std::vector<Overlay*> overlays_;
  std::vector<Band*> bands_;
  std::vector<AdNotification> notifications_;
  DayPanel day_panel_;
  int pending_day_cell_ = -1;  // a right click's or a held press's cell, opened after the updates
};

}  // namespace myancal
