// Prints every text the app draws, each once, as "FACE<TAB>TEXT" lines (FACE zawgyi or sans;
// a tab or a backslash in TEXT written as \t or \\): the page's fonts are cut to the
// characters of these texts. It walks the scene through what a user can reach: every month
// of the covered years and one on each side, on both faces, with the picker open, in both
// layouts (the upright one has short weekday names and lists the month's days); every
// hour and minute of the clock; the panel of every day; a saved calendar file; the dialog
// of a missing network; the local ad network's interstitial and banner; in every language.
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "calendar_data/myanmar_calendar.h"
#include "drivers/scripted_system.h"
#include "month/texts.h"
#include "platform/draw_list.h"
#include "platform/fonts.h"
#include "platform/gui_layer.h"
#include "platform/testing/fake_clock.h"
#include "screen/day_panel.h"
#include "screen/layout.h"

namespace myancal {
namespace {

// 2020-04-15T03:00:00Z, a Wednesday of a holiday year.
constexpr std::int64_t kStartMs = 1586919600000;

class Tour {
 public:
  Tour() : system_(frame_), gui_(&list_.gui()), app_(clock_, system_, gui_) {
    clock_.now_ms = kStartMs;
    clock_.today = {2020, 4, 15};
  }

  void run() {
    // The first interstitial of the local ad network, and its banner.
    for (int i = 0; i < 3600 && (!ads().is_open() || ads().banner_rect().w == 0); ++i) {
      frame({});
    }
    for (const Lang lang : {Lang::my, Lang::en}) {
      scene().state().lang = lang;
      months();
      // Upright, the list under the grid has texts of its own: every line on the tallest
      // canvas, and the count of those left out on the shortest.
      for (const float height : {layout::kPortraitMaxHeight, layout::kPortraitMinHeight}) {
        const Layout upright = layout::portrait_layout(height);
        scene().set_layout(upright);
        list_.set_canvas_size(upright.width, upright.height);
        months();
      }
      scene().set_layout(layout::kLandscape);
      list_.set_canvas_size(layout::kLandscape.width, layout::kLandscape.height);
      clock();
      day_panels();
      missing_network();
    }
  }

  void print(std::ostream& out) const {
    for (const auto& [font, text] : seen_) {
      out << (kFontFaces[static_cast<std::size_t>(font)].zawgyi ? "zawgyi" : "sans") << '\t';
      for (const char c : text) {
        if (c == '\t') {
          out << "\\t";
        } else if (c == '\\') {
          out << "\\\\";
        } else {
          out << c;
        }
      }
      out << '\n';
    }
  }

 private:
  // One frame; an interstitial it opened is drawn, then closed, as a user would.
  void step(std::initializer_list<InputEvent> events = {}) {
    frame({events.begin(), events.size()});
    static constexpr InputEvent kClose[] = {{InputEvent::kAdClose}};
    for (int i = 0; i < 10 && ads().is_open(); ++i) frame(kClose);
  }

  void frame(std::span<const InputEvent> events) {
    ++frame_;
    list_.clear();
    app_.step(events, list_, true);
    collect(list_);
  }

  void collect(const DrawList& list) {
    for (const DrawList::Call& c : list.calls()) {
      if (c.kind == DrawList::Call::kText) {
        seen_.emplace(static_cast<int>(c.font), std::string(list.text(c)));
      }
    }
  }

  void show(int year, int month) {
    scene().state().D_Year = year;
    scene().state().D_Month = month;
  }

  // Both faces, the picker open over them, its captions naming each year and month.
  void months() {
    for (int page = 0; page < 2; ++page) {
      if (scene().state().Page != page) scene().toggle_page();
      for (int year = kFirstYear - 1; year <= kLastYear + 1; ++year) {
        for (int month = 1; month <= 12; ++month) {
          show(year, month);
          step();
          if (scene().state().YY100 != 0) scene().hundred_year_button().toggle_picker();
          step();
        }
      }
      scene().hundred_year_button().toggle_picker();
      step();
    }
    if (scene().state().Page != 0) scene().toggle_page();
  }

  void clock() {
    show(2020, 4);
    for (int minute = 0; minute < 24 * 60; ++minute) {
      clock_.now_ms = kStartMs + (minute * 60 + minute % 60) * std::int64_t{1000};
      step();
    }
    clock_.now_ms = kStartMs;
  }

  // Drawn on their own: a scene frame would add nothing but the month already seen.
  void day_panels() {
    DrawList panel;
    for (int year = kFirstYear - 1; year <= kLastYear + 1; ++year) {
      for (int month = 1; month <= 12; ++month) {
        show(year, month);
        step();
        for (int cell = 0; cell < 42; ++cell) {
          scene().day_panel().open(scene().calendar().month().grid, cell, year, month, texts());
          if (!scene().day_panel().is_open()) continue;
          panel.clear();
          scene().day_panel().draw(panel);
          collect(panel);
          scene().day_panel().close();
        }
      }
    }
    // A held day of a holiday year, and its calendar file saved.
    show(2020, 4);
    step();
    for (int cell = 0; cell < 42 && scene().day_panel().content().day != 15; ++cell) {
      scene().day_panel().open(scene().calendar().month().grid, cell, 2020, 4, texts());
    }
    step();
    const Rect b = DayPanel::calendar_file_rect();
    const float x = b.x + b.w / 2, y = b.y + b.h / 2;
    step({{InputEvent::kPress, x, y}});
    step({{InputEvent::kRelease, x, y}});
    step();
    step({{InputEvent::kBackDown}});
    step({{InputEvent::kBackUp}});
  }

  void missing_network() {
    step({{InputEvent::kNetworkOff}});
    scene().more_app().follow();
    step();
    step({{InputEvent::kDialogClose}});
    step({{InputEvent::kNetworkOn}});
  }

  Scene& scene() { return app_.scene(); }
  const LanguageTexts& texts() { return texts_of(scene().state().lang); }
  SimulatedAdNetwork& ads() { return app_.simulated_ads(); }

  long frame_ = 0;
  FakeClock clock_;
  ScriptedSystem system_;
  DrawList list_;
  CanvasGuiLayer gui_;
  App app_;
  std::set<std::pair<int, std::string>> seen_;
};

}  // namespace
}  // namespace myancal

int main() {
  myancal::Tour tour;
  tour.run();
  tour.print(std::cout);
  return 0;
}
