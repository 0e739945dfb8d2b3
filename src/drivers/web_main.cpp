// The browser's driver: the app on the page's backend, its options from the page's address,
// its state for tests and tools.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "drivers/accessible_page.h"
#include "drivers/option_values.h"
#include "platform/draw_list.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_gui_layer.h"
#include "platform/web/web_loop.h"
#include "platform/web/web_mirror.h"
#include "platform/web/web_page.h"
#include "platform/web/web_storage.h"
#include "platform/web/web_system.h"
#include "screen/controls.h"
#include "screen/layout.h"

namespace myancal {
namespace {

struct PageOptions {
  std::optional<std::int64_t> at_ms;
  int page = 0;
  bool ads_off = false;
  std::optional<Lang> lang;  // for this visit, over the stored choice
};

// ?at=YYYY-MM-DDTHH:MM:SSZ&page=0|1&ads=off&lang=my|en, read as the command line reads --at,
// --page, --ads and --lang. A bad value is left at its default and named in one warning; the
// page always opens.
PageOptions read_options() {
  PageOptions o;
  std::string bad;
  auto read = [&bad](const char* name, auto reader, auto& into) {
    const auto text = WebPage::query(name);
    if (!text) return;
    std::string reason;
    if (const auto value = reader(*text, reason)) {
      into = *value;
    } else {
      bad += (bad.empty() ? "" : ", ") + std::string(name) + "='" + *text + "' (" + reason + ")";
    }
  };
  read("at", read_instant, o.at_ms);
  read("page", read_page, o.page);
  read("ads", read_ads_off, o.ads_off);
  read("lang", read_lang, o.lang);
  if (!bad.empty()) WebPage::warn("myancal: ignoring " + bad + "; showing the defaults");
  return o;
}

// The language the user chose on an earlier visit, kept by the browser.
constexpr const char* kLangKey = "myancal.lang";

// The address's language, else the stored one, else Burmese; each press of the language button
// is stored, where the browser lets the page store anything.
AppOptions app_options(const PageOptions& o) {
  const std::optional<std::string> stored = web_storage::get(kLangKey);
  const std::optional<Lang> kept = stored ? parse_lang(*stored) : std::nullopt;
  AppOptions a{
      .page = o.page, .ads_off = o.ads_off, .lang = o.lang.value_or(kept.value_or(Lang::my))};
  a.settings.lang_chosen = [](Lang lang) {
    web_storage::set(kLangKey, std::string(lang_code(lang)));
  };
  return a;
}

// What the page's mirror for screen readers shows; it is written again when one changes.
struct MirrorKey {
  int year = 0, month = 0, page = 0;
  Lang lang = Lang::my;
  int today_year = 0, today_month = 0, today_day = 0;
  bool portrait = false;
  float height = 0;
  bool operator==(const MirrorKey&) const = default;
};

// The page's objects, made once and living as long as the page: the browser calls the loop,
// which runs the app through this, so that the mirror follows each frame's changes.
class WebApp final : public FrameSteps {
 public:
  explicit WebApp(const PageOptions& o)
      : clock_(o.at_ms ? WebClock(*o.at_ms) : WebClock()),
        app_(clock_, system_, gui_, app_options(o)) {}

  void run() {
    loop_.run(*this, [this] { reshape(); });
  }
  const WebLoop& loop() const { return loop_; }
  std::string state_report() const { return app_.state_report(); }
  // The controls that can be pressed now, a line each: "NAME X Y W H" in canvas pixels.
  std::string controls_report() const {
    ControlList list;
    app_.scene().controls(list);
    std::string out;
    for (const Control& c : list) {
      out.append(c.name);
      for (const float v : {c.x, c.y, c.w, c.h}) out += ' ' + std::to_string(v);
      out += '\n';
    }
    return out;
  }

  bool run_due(int due, std::span<const InputEvent> events, DrawList& frame) override {
    std::span<const InputEvent> all = events;
    if (!pressed_.empty()) {  // a button of the mirror: after what the pointer did
      merged_.assign(events.begin(), events.end());
      merged_.insert(merged_.end(), pressed_.begin(), pressed_.end());
      pressed_.clear();
      all = merged_;
    }
    if (!app_.run_due(due, all, frame)) return false;
    refresh_mirror();
    return true;
  }

  // A tap on the middle of control `index` of the mirror shown last, in the next frame.
  bool press(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= controls_.size()) return false;
    const Rect& r = controls_[static_cast<std::size_t>(index)].area;
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    pressed_.push_back({InputEvent::kPress, x, y});
    pressed_.push_back({InputEvent::kRelease, x, y});
    return true;
  }

 private:
  // The viewport's shape picks the layout: upright when taller than wide. What is open stays
  // open; the next frame draws the new layout. The finger's distances are CSS pixels.
  void reshape() {
    const Layout layout = layout::layout_for_area(page_.css_width(), page_.css_height());
    page_.place_canvas(layout.width, layout.height);
    frame_.set_canvas_size(layout.width, layout.height);
    Scene& scene = app_.scene();
    const Layout& now = scene.layout();
    if (layout.width != now.width || layout.height != now.height) scene.set_layout(layout);
    if (page_.placement().scale > 0) scene.set_screen_scale(1 / page_.placement().scale);
  }

  MirrorKey mirror_key() {
    const SharedState& s = app_.scene().state();
    // The date is looked up once a minute: a new Date a frame is garbage for the page.
    if (const std::int64_t minute = clock_.now_utc_ms() / 60000; minute != today_minute_) {
      today_minute_ = minute;
      today_ = clock_.local_today();
    }
    const LocalDate today = today_;
    const Layout& l = app_.scene().layout();
    return {.year = s.D_Year,
            .month = s.D_Month,
            .page = s.Page,
            .lang = s.lang,
            .today_year = today.year,
            .today_month = today.month,
            .today_day = today.day,
            .portrait = l.portrait,
            .height = l.height};
  }

  // A few numbers and the list of controls compared a frame; the text is made only when
  // they change.
  void refresh_mirror() {
    const MirrorKey key = mirror_key();
    app_.scene().controls(list_);
    const auto same = [](const Control& a, const Control& b) {
      return a.name == b.name && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (key == shown_ &&
        std::equal(list_.begin(), list_.end(), shown_list_.begin(), shown_list_.end(), same)) {
      return;
    }
    shown_ = key;
    shown_list_ = list_;
    const AccessibleView view{.month = &app_.scene().calendar().month(),
                              .year = key.year,
                              .month_number = key.month,
                              .page = key.page,
                              .lang = key.lang,
                              .today = {key.today_year, key.today_month, key.today_day},
                              .layout = &app_.scene().layout()};
    controls_ = accessible_controls(list_, key.lang, key.page);
    mirror_.show(accessible_page_json(view, controls_));
  }

  WebPage page_;
  WebCanvas measurer_{WebLayer::app};
  DrawList frame_{&measurer_};
  WebLoop loop_{page_, frame_};
  WebClock clock_;
  WebSystem system_;
  WebGuiLayer gui_{page_, frame_.gui()};
  App app_;
  WebMirror mirror_{[](int index) { return web_app_press(index); }};
  MirrorKey shown_;
  std::int64_t today_minute_ = std::numeric_limits<std::int64_t>::min();
  LocalDate today_;
  ControlList list_;        // what can be pressed now, filled in place each frame
  ControlList shown_list_;  // and when the mirror was written
  std::vector<AccessibleControl> controls_;
  std::vector<InputEvent> pressed_;
  std::vector<InputEvent> merged_;

  static bool web_app_press(int index);
};

WebApp* web_app = nullptr;

bool WebApp::web_app_press(int index) {
  return web_app && web_app->press(index);
}

}  // namespace
}  // namespace myancal

int main() {
  using myancal::web_app;
  static myancal::WebApp page_app(myancal::read_options());
  web_app = &page_app;
  myancal::publish_page_exports(
      web_app->loop(), [] { return web_app->state_report(); },
      [] { return web_app->controls_report(); });
  web_app->run();
  return 0;
}
