#pragma once

#include <string_view>

#include "month/language_texts.h"
#include "month/texts.h"
#include "platform/canvas.h"
#include "screen/shared_state.h"

namespace myancal {

// The face a text is drawn in: the Burmese faces for Burmese, their Latin counterparts for a
// language in Latin letters. A text with letters beyond ASCII (a user's own holiday, in
// Zawgyi) keeps the Burmese face, which has them.
constexpr Font text_font(const LanguageTexts& t, Font role, std::string_view text) {
  if (!t.latin) return role;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return role;
  }
  return role == Font::font_M_Month ? Font::font_en
         : role == Font::font_GB    ? Font::font_en_small
                                    : role;
}

// The table of the language the app shows now.
inline const LanguageTexts& shown_texts(const SharedState& s) {
  return texts_of(s.lang);
}

}  // namespace myancal
