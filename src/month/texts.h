#pragma once

#include "month/language.h"
#include "month/language_texts.h"
#include "month/texts_burmese.h"
#include "month/texts_english.h"

namespace myancal {

// The table of a language.
constexpr const LanguageTexts& texts_of(Lang lang) {
  return lang == Lang::en ? kEnglishTexts : kBurmeseTexts;
}

}  // namespace myancal
