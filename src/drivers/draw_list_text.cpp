#include "drivers/draw_list_text.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "platform/fonts.h"

namespace myancal {
namespace {

constexpr std::array<std::string_view, kImageCount> kImageNames = {"backdrop",
                                                                   "calendar_region",
                                                                   "sprite0",
                                                                   "sprite1",
                                                                   "sprite2",
                                                                   "sprite3",
                                                                   "wide_button",
                                                                   "button",
                                                                   "picker_mask",
                                                                   "picker_parts",
                                                                   "picker_caption",
                                                                   "dialog",
                                                                   "ad_banner",
                                                                   "panel",
                                                                   "ad_banner_small",
                                                                   "day_panel",
                                                                   "cell_narrow",
                                                                   "cell_frame_narrow",
                                                                   "mark",
                                                                   "picker_mask_narrow"};
static_assert(kImageNames.back() == "picker_mask_narrow" && !kImageNames[kImageCount - 2].empty(),
              "every image has its name");
constexpr std::array<std::string_view, kFontCount> kFontNames = {
    "font0", "font_M_Month", "font_ED", "font_GB", "font_en", "font_en_small"};
constexpr std::array<std::string_view, 3> kAlignNames = {"left", "centre", "right"};

void number(std::ostream& out, const char* name, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %s=%g", name, static_cast<double>(v));
  out << buf;
}

void colour(std::ostream& out, const char* name, Rgb c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %s=#%06X", name, static_cast<unsigned>(c & 0xFFFFFF));
  out << buf;
}

void quoted(std::ostream& out, std::string_view text) {
  out << " \"";
  for (const char ch : text) {
    switch (ch) {
      case '\t':
        out << "\\t";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\\':
      case '"':
        out << '\\' << ch;
        break;
      default:
        out << ch;
    }
  }
  out << '"';
}

}  // namespace

void write_draw_list(std::ostream& out, const DrawList& canvas) {
  for (const DrawList::Call& c : canvas.calls()) {
    if (c.space == DrawList::Space::gui) out << "gui ";  // window pixels, not canvas ones
    if (c.kind == DrawList::Call::kImage) {
      out << "image " << kImageNames[static_cast<std::size_t>(c.image)] << " frame=" << c.frame;
      number(out, "x", c.x);
      number(out, "y", c.y);
      number(out, "scale", c.scale);
      colour(out, "tint", c.colour);
      number(out, "alpha", c.alpha);
    } else {
      out << "text " << kFontNames[static_cast<std::size_t>(c.font)]
          << " size=" << kFontFaces[static_cast<std::size_t>(c.font)].size;
      number(out, "x", c.x);
      number(out, "y", c.y);
      colour(out, "colour", c.colour);
      number(out, "alpha", c.alpha);
      out << " align=" << kAlignNames[static_cast<std::size_t>(c.align)];
      quoted(out, canvas.text(c));
    }
    out << '\n';
  }
}

}  // namespace myancal
