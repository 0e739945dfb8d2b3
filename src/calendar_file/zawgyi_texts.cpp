#include "calendar_file/zawgyi_texts.h"

#include <algorithm>

#include "calendar_file/ics_texts.h"
#include "month/birth_signs.h"
#include "month/calendar_texts.h"
#include "month/holidays.h"
#include "month/myanmar_month_names.h"
#include "month/texts.h"

namespace myancal {

std::vector<std::string_view> zawgyi_texts_for_unicode() {
  std::vector<std::string_view> texts;
  const auto holidays = holiday_texts();
  texts.insert(texts.end(), holidays.begin(), holidays.end());
  texts.insert(texts.end(), kMyanmarMonthName.begin() + 1, kMyanmarMonthName.end());
  texts.insert(texts.end(), ics_texts::kWords.begin(), ics_texts::kWords.end());
  // The page reads the omen face and the header to screen readers in Unicode as well.
  for (const std::string_view omen : kBurmeseTexts.omen) {
    if (!omen.empty()) texts.push_back(omen);
  }
  texts.insert(texts.end(), kBurmeseTexts.naga_head.begin(), kBurmeseTexts.naga_head.end());
  for (int weekday = 0; weekday < 7; ++weekday) texts.push_back(birth_sign(0, weekday));
  const std::string_view sasana = calendar_texts::kSasanaLabel;
  texts.push_back(sasana.substr(0, sasana.size() - 1));  // without its "-"
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace myancal
