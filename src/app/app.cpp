#include "app/app.h"

#include <string>

namespace myancal {

void App::Services::show_dialog(std::string_view text) {
  platform_.show_dialog(text);
  dialog_.open(text);
}

void App::Services::quit() {
  platform_.quit();
  quit_ = true;
}

App::App(Clock& clock, System& system, GuiLayer& gui, const AppOptions& options)
    : system_(system, dialog_),
      simulated_(system_, gui),
      scene_(clock, system_, network(options), gui, options.settings) {
  dialog_.set_layout(scene_.layout());
  dialog_.set_language(scene_.state().lang);
  simulated_.set_layout(scene_.layout());
  scene_.add_overlay(dialog_);
  if (!options.ad_network && !options.ads_off) {
    scene_.add_overlay(simulated_);
    scene_.add_band(simulated_);
  }
  scene_.state().lang = options.lang;
  if (options.page == 1) scene_.toggle_page();
}

// Called while the members are made, before the scene, which starts the network at once.
AdNetwork& App::network(const AppOptions& options) {
  AdNetwork& chosen = options.ad_network ? *options.ad_network
                      : options.ads_off  ? static_cast<AdNetwork&>(silent_)
                                         : simulated_;
  if (!options.ad_trace) return chosen;
  traced_.emplace(chosen, options.ad_trace, frames_);
  return *traced_;
}

void App::step(std::span<const InputEvent> events, Canvas& canvas, bool draw) {
  scene_.step(events, canvas, draw);
  ++frames_;
}

bool App::run_due(int due, std::span<const InputEvent> events, DrawList& frame) {
  for (int k = 0; k < due; ++k) {
    const bool last = k == due - 1;
    if (last) frame.clear();
    step(k == 0 ? events : std::span<const InputEvent>(), frame, last);
    if (quit_requested()) return false;
  }
  return true;
}

namespace {

// As a stream writes it: the buttons' heights are whole numbers, written without a point.
std::string number(float v) {
  const auto whole = static_cast<long>(v);
  if (static_cast<float>(whole) == v) return std::to_string(whole);
  std::string text = std::to_string(v);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

std::string two_digits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string App::state_report() const {
  const SharedState& s = scene_.state();
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  std::string out;
  out.append("D_Year=").append(std::to_string(s.D_Year));
  out.append(" D_Month=").append(std::to_string(s.D_Month));
  out.append(" Page=").append(std::to_string(s.Page));
  out.append(" YY100=").append(std::to_string(s.YY100));
  out.append(" AD_Load=").append(std::to_string(s.AD_Load));
  out.append(" Show_Btm=").append(std::to_string(s.Show_Btm));
  out.append(" MoreApp_y=").append(number(scene_.more_app().y));
  out.append(" Facebook_y=").append(number(scene_.facebook().y));
  out.append(" picker_i=").append(std::to_string(scene_.hundred_year_button().i));
  out.append(" frames=").append(std::to_string(frames_));
  out.append(" quit=").append(flag(quit_requested()));
  out.append(" Interstitial=").append(flag(simulated_.is_open()));
  out.append(" Dialog=").append(flag(dialog_.is_open()));
  out.append(" Layout=").append(scene_.layout().portrait ? "portrait" : "landscape");
  out.append(" Lang=").append(lang_code(s.lang));
  out.append(" Details=");
  const DayPanel& panel = scene_.day_panel();
  if (panel.is_open()) {
    const DayPanelContent& c = panel.content();
    out.append(std::to_string(c.year)).append("-").append(two_digits(c.month));
    out.append("-").append(two_digits(c.day));
  } else {
    out.append("-");
  }
  return out;
}

}  // namespace myancal
