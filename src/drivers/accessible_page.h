#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene.h"
#include "month/calendar_month.h"
#include "month/language.h"
#include "platform/clock.h"
#include "screen/controls.h"
#include "screen/layout.h"
#include "screen/screen_object.h"

namespace myancal {

// A control as the page's buttons mirror it: its name in controls(), what a screen reader
// says for it, and its hit area in canvas pixels.
struct AccessibleControl {
  std::string_view name;
  std::string label;
  Lang label_lang = Lang::en;  // the language of the label's words
  Rect area;
};

// What a screen reader says for the control `name` in `lang`; `page` is the face shown, which
// the page toggle names the other of. A name it does not know is said as it is spelled.
std::string control_label(std::string_view name, Lang lang, int page);

// The language of control_label's words, which is not always the page's: a control without a
// Burmese text of its own is named in English, the language button in the other language.
Lang control_label_lang(std::string_view name, Lang lang, int page);

// The controls of `list` (Scene::controls) with their labels for the page's mirror.
std::vector<AccessibleControl> accessible_controls(const ControlList& list, Lang lang, int page);

// What the page's mirror shows; it is written again only when one of these changes.
struct AccessibleView {
  const CalendarMonth* month = nullptr;
  int year = 0;
  int month_number = 0;  // [1, 12]
  int page = 0;          // 0 calendar face, 1 omen face
  Lang lang = Lang::my;
  LocalDate today;
  const Layout* layout = &layout::kLandscape;
};

// The title of the displayed month with its Myanmar months and years, in `lang`.
std::string accessible_title(const AccessibleView& view);

// The whole text of the day in grid cell `cell` as a screen reader says it, in `lang`: weekday
// and date, the Myanmar date, the holidays and, on the omen face, the omens, the Naga head and
// the birth sign. Burmese is Unicode; a text the table lacks (a user's own) is left as written.
// Empty for an empty cell.
std::string accessible_day_text(const AccessibleView& view, int cell);

// The mirror as one JSON object for the page's script:
//   {"lang", "title", "canvas": [w, h], "grid": [x, y, cell w, cell h], "weekdays": [7],
//    "rows": [[{"cell", "text", "today"?}, ...], ...], "controls": [{"name", "label", "area"}]}
// Rows hold 7 cells each (an empty one has an empty text), as many as the month needs.
std::string accessible_page_json(const AccessibleView& view,
                                 std::span<const AccessibleControl> controls);

}  // namespace myancal
