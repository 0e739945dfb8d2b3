#pragma once

#include <array>

#include "platform/canvas.h"

namespace myancal {

// The size of each font in canvas pixels (its em), whether it is the Zawgyi face (the others
// are DejaVu Sans Bold), and how far below the text's top its drawing begins: the Latin faces
// of a language stand where the Zawgyi face's own Latin letters would, under the room that
// face keeps for the marks above Burmese letters. Every backend draws the same.
struct FontFace {
  int size;
  bool zawgyi;
  int drop = 0;
};

inline constexpr std::array<FontFace, kFontCount> kFontFaces = {{
    {52, false},      // font0
    {32, true},       // font_M_Month
    {40, false},      // font_ED
    {23, true},       // font_GB
    {24, false, 11},  // font_en
    {16, false, 6},   // font_en_small
}};

}  // namespace myancal
