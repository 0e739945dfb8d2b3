#pragma once

#include <cstdint>
#include <string_view>

namespace myancal {

using Rgb = std::uint32_t;  // 0xRRGGBB

enum class Font : std::uint8_t {
  font0,         // Gregorian year and month
  font_M_Month,  // Burmese header texts, clock, Myanmar day text, weekday names, labels
  font_ED,       // Gregorian day number
  font_GB,       // month and moon labels, holidays, the omen face
  // Latin texts of a language written in Latin letters, in the places of the two Burmese faces.
  font_en,        // where font_M_Month stands
  font_en_small,  // where font_GB stands
};
inline constexpr int kFontCount = 6;

enum class Image : std::uint8_t {
  backdrop,         // the screen behind everything
  calendar_region,  // the calendar's invisible press region
  sprite0,          // cell frame
  sprite1,          // full moon
  sprite2,          // new moon
  sprite3,          // cell background
  wide_button,      // the page toggle
  button,           // Today, Exit, the hundred-years and link buttons
  picker_mask,      // backdrop of the hundred-years picker
  picker_parts,     // frames 1..5: forward one, forward ten, back one, back ten, OK
  picker_caption,   // plate under the picker's year and month captions
  dialog,           // the app's own dialog box
  ad_banner,        // the local ad network's banner placeholder
  panel,            // a plain white screen, tinted: the back of full-screen layers
  ad_banner_small,  // the small banner placeholder, for small windows
  day_panel,        // the box of the day panel, its title band on top
  cell_narrow,      // the cell's background and frame in the upright layout
  cell_frame_narrow,
  mark,                // a dot, tinted: a holiday in an upright cell
  picker_mask_narrow,  // the picker's mask over the upright grid
};
inline constexpr int kImageCount = 20;

enum class Align : std::uint8_t { left, centre, right };

// The drawing surface of the app: a logical canvas, 1918 x 1080 in landscape and 1080 wide
// upright (its size is the layout's), y growing downward.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Frame `frame` of an image, its origin at (x, y); tint multiplies its colours.
  virtual void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                          float alpha) = 0;

  // x is the left edge, centre or right edge by the alignment; y the top of the text.
  virtual void draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                         float alpha, Align align) = 0;

  // The width of a text as draw_text would draw it, in canvas pixels; tabs included.
  virtual float measure_text(Font font, std::string_view text) = 0;

  // Everything drawn in this frame before this call changes only with the month, the page or
  // the day: a backend may keep it in an image of its own and draw it again only when those
  // draws change (see DrawList). Called at most once a frame; a frame may not call it at all.
  virtual void end_cached_layer() {}
};

}  // namespace myancal
