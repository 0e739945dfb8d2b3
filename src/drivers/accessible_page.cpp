#include "drivers/accessible_page.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "calendar_file/ics_texts.h"
#include "calendar_file/unicode_texts.h"
#include "month/calendar_texts.h"
#include "month/header_texts.h"
#include "month/myanmar_digits.h"
#include "month/myanmar_month_names.h"
#include "month/texts.h"

namespace myancal {
namespace {

// The Unicode form of a built-in Burmese text; a user's own stays as it was written.
std::string_view unicode(std::string_view zawgyi) {
  return unicode_text(zawgyi).value_or(zawgyi);
}

// The English word of a Burmese text of a list of the tables; a text of no list (one already
// English, as a month built in English holds) stays as it is.
template <std::size_t N>
std::string_view in_english(std::string_view text, const std::array<std::string_view, N>& burmese,
                            const std::array<std::string_view, N>& english) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!text.empty() && burmese[i] == text) return english[i];
  }
  return text;
}

std::string_view english_omen(std::string_view gb) {
  return in_english(gb, kBurmeseTexts.omen, kEnglishTexts.omen);
}

std::string_view english_naga_head(std::string_view dgh) {
  return in_english(dgh, kBurmeseTexts.naga_head, kEnglishTexts.naga_head);
}

std::string_view english_sign(std::string_view sign) {
  return in_english(sign, kBurmeseTexts.birth_sign, kEnglishTexts.birth_sign);
}

// "April" for "APRIL".
std::string gregorian_month(int month) {
  std::string name(english_month_name(month));
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  }
  return name;
}

// Between the parts of a title or a day's text.
std::string_view separator(Lang lang) {
  return lang == Lang::en ? ", " : "\u104A ";
}

// "Tagu waning 7" or its Burmese, as the calendar file writes a Myanmar date.
std::string myanmar_date(Lang lang, int mm, int mi) {
  const auto m = static_cast<std::size_t>(mm);
  std::string out(lang == Lang::en ? kMyanmarMonthEnglishName[m] : unicode(kMyanmarMonthName[m]));
  out += ' ';
  const bool waxing = mi < 15;
  if (lang == Lang::en) {
    out += mi == 15   ? "full moon"
           : mi == 30 ? "new moon"
                      : (waxing ? "waxing " : "waning ") + std::to_string(waxing ? mi : mi - 15);
    return out;
  }
  if (mi == 15 || mi == 30) {
    out += unicode(mi == 15 ? ics_texts::kFullMoon : ics_texts::kNewMoon);
  } else {
    out += unicode(waxing ? ics_texts::kWaxing : ics_texts::kWaning);
    out += ' ';
    out += myanmar_day_text(mi);
  }
  return out;
}

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void append_numbers(std::string& out, std::initializer_list<float> values) {
  out += '[';
  bool first = true;
  for (const float v : values) {
    if (!first) out += ',';
    first = false;
    out += std::to_string(std::lround(v));
  }
  out += ']';
}

struct ControlWords {
  std::string_view name, english;
};

// English for the controls that have no Burmese text of their own.
constexpr std::array<ControlWords, 19> kControlWords = {{
    {"today", "Today"},
    {"exit", "Exit"},
    {"hundred-years", "Hundred years"},
    {"more-app", "More apps"},
    {"facebook", "Facebook"},
    {"back-ten-years", "Ten years back"},
    {"back-one-year", "One year back"},
    {"previous-month", "Previous month"},
    {"next-month", "Next month"},
    {"forward-one-year", "One year forward"},
    {"forward-ten-years", "Ten years forward"},
    {"ok", "OK"},
    {"myanmar-calendar", "Myanmar calendar"},
    {"previous-day", "Previous day"},
    {"next-day", "Next day"},
    {"close", "Close"},
    {"calendar-file", "Add the year's holidays to the calendar"},
    {"dialog-ok", "OK"},
    {"page-toggle", ""},  // by the face, below
}};

}  // namespace

std::string control_label(std::string_view name, Lang lang, int page) {
  if (name == "page-toggle") {
    if (page == 1) return "Myanmar calendar";
    const std::string_view yatyaza = kBurmeseTexts.omen[1], pyathada = kBurmeseTexts.omen[2];
    if (lang == Lang::en) return "Yatyaza/Pyathada";
    return std::string(unicode(yatyaza)) + "/" + std::string(unicode(pyathada));
  }
  if (name == "language") {  // the language the next press brings up, in that language
    return lang == Lang::my ? "English" : "\u1019\u103C\u1014\u103A\u1019\u102C";
  }
  for (const ControlWords& w : kControlWords) {
    if (w.name == name) return std::string(w.english);
  }
  std::string spelled(name);
  for (char& c : spelled) {
    if (c == '-') c = ' ';
  }
  return spelled;
}

Lang control_label_lang(std::string_view name, Lang lang, int page) {
  if (name == "language") return lang == Lang::my ? Lang::en : Lang::my;
  return lang == Lang::my && name == "page-toggle" && page == 0 ? Lang::my : Lang::en;
}

std::vector<AccessibleControl> accessible_controls(const ControlList& list, Lang lang, int page) {
  std::vector<AccessibleControl> out;
  out.reserve(list.size());
  for (const Control& c : list) {
    out.push_back({c.name,
                   control_label(c.name, lang, page),
                   control_label_lang(c.name, lang, page),
                   {c.x, c.y, c.w, c.h}});
  }
  return out;
}

std::string accessible_title(const AccessibleView& view) {
  const CalendarMonth& c = *view.month;
  const Lang lang = view.lang;
  std::string out = gregorian_month(view.month_number) + " " + std::to_string(view.year);
  out += separator(lang);
  if (!c.Has_myanmar) {
    out += uncovered_years_text();
    return out;
  }
  bool first = true;
  for (const int m : {c.Myanmar_Month01, c.Myanmar_Month02, c.Myanmar_Month03}) {
    if (m == 0) continue;
    if (!first) out += " - ";
    first = false;
    const auto i = static_cast<std::size_t>(m);
    out += lang == Lang::en ? kMyanmarMonthEnglishName[i] : unicode(kMyanmarMonthName[i]);
  }
  out += separator(lang);
  const std::string_view sasana = calendar_texts::kSasanaLabel;
  out += lang == Lang::en ? "Sasana" : unicode(sasana.substr(0, sasana.size() - 1));
  out += ' ';
  out += c.MyanmarYear01.view();
  out += separator(lang);
  out += lang == Lang::en ? "Myanmar Era" : unicode(ics_texts::kEra);
  out += ' ';
  out += c.MyanmarYear02.view();
  return out;
}

std::string accessible_day_text(const AccessibleView& view, int cell) {
  if (cell < 0 || cell >= kGridCells) return {};
  const auto i = static_cast<std::size_t>(cell);
  const MonthGrid& g = view.month->grid;
  if (g.ED[i] == 0) return {};
  const Lang lang = view.lang;
  std::string out(calendar_texts::kDay[i % 7]);
  out += ' ';
  out += std::to_string(g.ED[i]) + " " + gregorian_month(view.month_number) + " " +
         std::to_string(view.year);
  const auto part = [&out, lang](std::string_view text) {
    if (text.empty()) return;
    out += separator(lang);
    out += text;
  };
  if (view.month->Has_myanmar && g.MM[i] != 0) part(myanmar_date(lang, g.MM[i], g.MD[i]));
  const std::array<std::string_view, 3> slots = {g.HD[i], g.HD2[i], g.HD3[i]};
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s].empty()) continue;
    std::string holiday(unicode(slots[s]));
    if (lang == Lang::en && (g.Estimated[i] >> s & 1) != 0) holiday += " (estimated)";
    part(holiday);
  }
  if (view.page == 1) {
    part(lang == Lang::en ? english_omen(g.GB[i]) : unicode(g.GB[i]));
    part(lang == Lang::en ? english_naga_head(g.DGH[i]) : unicode(g.DGH[i]));
    part(lang == Lang::en ? english_sign(g.D_Birth_Text[i]) : unicode(g.D_Birth_Text[i]));
  }
  return out;
}

std::string accessible_page_json(const AccessibleView& view,
                                 std::span<const AccessibleControl> controls) {
  const Layout& l = *view.layout;
  const CalendarMonth& c = *view.month;
  std::string out = "{\"lang\":";
  append_json_string(out, lang_code(view.lang));
  out += ",\"title\":";
  append_json_string(out, accessible_title(view));
  out += ",\"canvas\":";
  append_numbers(out, {l.width, l.height});
  out += ",\"grid\":";
  append_numbers(out, {l.grid_x, l.org_y, l.cell_w, l.cell_h});
  out += ",\"weekdays\":[";
  for (std::size_t d = 0; d < 7; ++d) {
    if (d > 0) out += ',';
    append_json_string(out, calendar_texts::kDay[d]);
  }
  out += "],\"rows\":[";
  const bool current = view.today.year == view.year && view.today.month == view.month_number;
  const int rows = (c.First_day + c.Total_days + 6) / 7;
  for (int r = 0; r < rows; ++r) {
    out += r > 0 ? ",[" : "[";
    for (int d = 0; d < 7; ++d) {
      const int cell = r * 7 + d;
      if (d > 0) out += ',';
      out += "{\"cell\":" + std::to_string(cell) + ",\"text\":";
      append_json_string(out, accessible_day_text(view, cell));
      if (current && cell < kGridCells &&
          view.month->grid.ED[static_cast<std::size_t>(cell)] == view.today.day) {
        out += ",\"today\":true";
      }
      out += '}';
    }
    out += ']';
  }
  out += "],\"controls\":[";
  bool first = true;
  for (const AccessibleControl& control : controls) {
    if (!first) out += ',';
    first = false;
    out += "{\"name\":";
    append_json_string(out, control.name);
    out += ",\"label\":";
    append_json_string(out, control.label);
    out += ",\"lang\":";
    append_json_string(out, lang_code(control.label_lang));
    out += ",\"area\":";
    append_numbers(out, {control.area.x, control.area.y, control.area.w, control.area.h});
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace myancal
