// The browser's driver: one frame step per animation frame of the page, at a fixed 60 updates
// a second of wall time; options from the page's address; state for tests and tools.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "app/app_settings.h"
#include "app/dialog_overlay.h"
#include "app/scene.h"
#include "app/time_options.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_gui_layer.h"
#include "platform/web/web_page.h"
#include "platform/web/web_system.h"

namespace myancal {
namespace {

struct PageOptions {
  std::optional<std::int64_t> at_ms;
  int page = 0;
  bool ads_off = false;
};

// ?at=YYYY-MM-DDTHH:MM:SSZ&page=0|1&ads=off. A bad value is left at its default and named in
// one warning; the page always opens.
PageOptions read_options() {
  PageOptions o;
  std::string bad;
  auto complain = [&bad](const char* name, const std::string& value) {
    bad += (bad.empty() ? "" : ", ") + std::string(name) + "='" + value + "'";
  };
  if (const auto at = WebPage::query("at")) {
    o.at_ms = parse_instant(*at);
    if (!o.at_ms) complain("at", *at);
  }
  if (const auto page = WebPage::query("page")) {
    if (*page == "0" || *page == "1") {
      o.page = *page == "1";
    } else {
      complain("page", *page);
    }
  }
  if (const auto ads = WebPage::query("ads")) {
    if (*ads == "off" || *ads == "on") {
      o.ads_off = *ads == "off";
    } else {
      complain("ads", *ads);
    }
  }
  if (!bad.empty()) {
    WebPage::warn("myancal: ignoring " + bad +
                  " (at=YYYY-MM-DDTHH:MM:SSZ, page=0|1, ads=on|off); showing the defaults");
  }
  return o;
}

// The median of the app's own work per drawn frame, over the last frames that drew.
class FrameTimes {
 public:
  void add(double ms) {
    times_[next_] = ms;
    next_ = (next_ + 1) % times_.size();
    count_ = std::min(count_ + 1, times_.size());
  }
  std::optional<double> median() const {
    if (count_ == 0) return std::nullopt;
    std::array<double, kKept> sorted = times_;
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(count_);
    std::sort(sorted.begin(), end);
    return count_ % 2 ? sorted[count_ / 2] : (sorted[count_ / 2 - 1] + sorted[count_ / 2]) / 2;
  }

 private:
  static constexpr std::size_t kKept = 600;
  std::array<double, kKept> times_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

class WebApp {
 public:
  explicit WebApp(const PageOptions& o)
      : clock_(o.at_ms ? WebClock(*o.at_ms) : WebClock()),
        system_([this](std::string_view text) { dialog_.open(text); }),
        gui_(page_),
        simulated_(system_, gui_),
        scene_(clock_, system_, o.ads_off ? static_cast<AdNetwork&>(silent_) : simulated_, gui_,
               app_settings()) {
    scene_.add_overlay(dialog_);
    if (!o.ads_off) {
      scene_.add_overlay(simulated_);
      scene_.add_band(simulated_);
    }
    if (o.page == 1) scene_.toggle_page();
  }

  // One animation frame of the page; false stops the loop.
  bool frame(double now_ms) {
    if (!page_.ready()) return true;
    if (!started_) {
      started_ = true;
      start_ms_ = now_ms;
    }
    const auto due = static_cast<std::int64_t>((now_ms - start_ms_) * 60 / 1000) + 1;
    if (due - updates_ > kMaxCatchUp) updates_ = due - kMaxCatchUp;  // a stall: skip ahead
    if (due <= updates_) return true;
    const double work_start = emscripten_get_now();
    events_.clear();
    page_.poll(events_);
    for (const InputEvent& e : events_) scene_.handle(e);
    while (updates_ < due) {
      scene_.update();
      ++updates_;
      if (system_.quit_requested()) {
        page_.close();
        return false;
      }
    }
    page_.take_resized();
    gui_.web_canvas().clear();
    scene_.draw(app_canvas_);
    ++draws_;
    times_.add(emscripten_get_now() - work_start);
    if (draws_ == 1) first_draw_ms_ = emscripten_get_now();
    return true;
  }

  SharedState& state() { return scene_.state(); }
  bool interstitial_open() const { return simulated_.is_open(); }
  bool dialog_open() const { return dialog_.is_open(); }
  const FrameTimes& times() const { return times_; }
  long draws() const { return draws_; }
  double first_draw_ms() const { return first_draw_ms_; }

 private:
  static constexpr std::int64_t kMaxCatchUp = 10;

  WebPage page_;
  WebClock clock_;
  DialogOverlay dialog_;
  WebSystem system_;
  WebGuiLayer gui_;
  WebCanvas app_canvas_{WebLayer::app};
  SimulatedAdNetwork simulated_;
  SilentAdNetwork silent_;
  Scene scene_;
  std::vector<InputEvent> events_;
  FrameTimes times_;
  bool started_ = false;
  double start_ms_ = 0;
  std::int64_t updates_ = 0;
  long draws_ = 0;
  double first_draw_ms_ = -1;
};

WebApp* app = nullptr;

EM_BOOL on_animation_frame(double now_ms, void*) {
  return app->frame(now_ms) ? EM_TRUE : EM_FALSE;
}

// clang-format off
EM_JS(void, publish_exports, (), {
  window.myancal = {
    state: function () {
      return {D_Year: Module._myancal_state(0), D_Month: Module._myancal_state(1),
              Page: Module._myancal_state(2), YY100: Module._myancal_state(3),
              AD_Load: Module._myancal_state(4), Show_Btm: Module._myancal_state(5),
              Interstitial: Module._myancal_state(6), Dialog: Module._myancal_state(7)};
    },
    frameMs: function () {
      var ms = Module._myancal_frame_ms();
      return ms < 0 ? null : ms;
    },
    draws: function () { return Module._myancal_draws(); },
    firstFrameMs: function () {
      var ms = Module._myancal_first_frame_ms();
      return ms < 0 ? null : ms;
    },
  };
});
// clang-format on

}  // namespace
}  // namespace myancal

extern "C" {

EMSCRIPTEN_KEEPALIVE int myancal_state(int which) {
  const myancal::SharedState& s = myancal::app->state();
  const int values[] = {s.D_Year,
                        s.D_Month,
                        s.Page,
                        s.YY100,
                        s.AD_Load,
                        s.Show_Btm,
                        myancal::app->interstitial_open(),
                        myancal::app->dialog_open()};
  return which >= 0 && which < 8 ? values[which] : 0;
}

EMSCRIPTEN_KEEPALIVE double myancal_frame_ms() {
  return myancal::app->times().median().value_or(-1);
}

EMSCRIPTEN_KEEPALIVE int myancal_draws() {
  return static_cast<int>(myancal::app->draws());
}

EMSCRIPTEN_KEEPALIVE double myancal_first_frame_ms() {
  return myancal::app->first_draw_ms();
}
}

int main() {
  static myancal::WebApp web_app(myancal::read_options());
  myancal::app = &web_app;
  myancal::publish_exports();
  emscripten_request_animation_frame_loop(myancal::on_animation_frame, nullptr);
  return 0;
}
