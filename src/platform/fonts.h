#pragma once

#include <array>

#include "platform/canvas.h"

namespace myancal {

// The size of each font in canvas pixels (its em), and whether it is the Zawgyi face; the
// others are DejaVu Sans Bold. Every backend draws the same sizes.
struct FontFace {
  int size;
  bool zawgyi;
};

inline constexpr std::array<FontFace, kFontCount> kFontFaces = {{
    {52, false},  // font0
    {32, true},   // font_M_Month
    {40, false},  // font_ED
    {23, true},   // font_GB
}};

}  // namespace myancal
