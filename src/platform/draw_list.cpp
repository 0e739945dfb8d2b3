#include "platform/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/fonts.h"
#include "platform/images.h"

namespace myancal {
namespace {

constexpr float font_size(Font font) {
  return static_cast<float>(kFontFaces[static_cast<std::size_t>(font)].size);
}

}  // namespace

void DrawList::add_image(Space space, Image image, int frame, float x, float y, float scale,
                         Rgb tint, float alpha) {
  calls_.push_back({Call::kImage, space, image, frame, Font::font0, x, y, scale, tint, alpha,
                    Align::left, 0, 0});
}

void DrawList::add_text(Space space, Font font, std::string_view text, float x, float y, Rgb colour,
                        float alpha, Align align) {
  const std::size_t offset = texts_.size();
  texts_.append(text);
  calls_.push_back({Call::kText, space, Image::backdrop, 0, font, x, y, 1.0f, colour, alpha, align,
                    offset, text.size()});
}

void DrawList::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                          float alpha) {
  add_image(Space::canvas, image, frame, x, y, scale, tint, alpha);
}

void DrawList::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                         float alpha, Align align) {
  add_text(Space::canvas, font, text, x, y, colour, alpha, align);
}

void DrawList::GuiRecorder::draw_image(Image image, int frame, float x, float y, float scale,
                                       Rgb tint, float alpha) {
  list_.add_image(Space::gui, image, frame, x, y, scale, tint, alpha);
}

void DrawList::GuiRecorder::draw_text(Font font, std::string_view text, float x, float y,
                                      Rgb colour, float alpha, Align align) {
  list_.add_text(Space::gui, font, text, x, y, colour, alpha, align);
}

float DrawList::measure_text(Font font, std::string_view text) {
  return measurer_ ? measurer_->measure_text(font, text) : estimate_text_width(font, text);
}

float DrawList::estimate_text_width(Font font, std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\t') {
      units += 4;
    } else if ((b & 0xC0) != 0x80) {  // not a continuation byte: a code point begins
      ++units;
    }
  }
  return static_cast<float>(units) * 0.6f * font_size(font);
}

void DrawList::clear() {
  calls_.clear();
  texts_.clear();
  layer_end_ = 0;
}

void DrawList::copy_from(const DrawList& other) {
  calls_ = other.calls_;  // assignment reuses the capacity already there
  texts_ = other.texts_;
  layer_end_ = other.layer_end_;
  width_ = other.width_;
  height_ = other.height_;
}

void DrawList::image_box(const Call& c, float& left, float& top, float& width, float& height) {
  const ImageInfo& info = image_info(c.image);
  left = c.x - static_cast<float>(info.origin_x) * c.scale;
  top = c.y - static_cast<float>(info.origin_y) * c.scale;
  width = static_cast<float>(info.frame_width) * c.scale;
  height = static_cast<float>(info.frame_height) * c.scale;
}

bool DrawList::visible(const Call& c, float w, float h) {
  if (c.alpha <= 0) return false;
  if (c.space == Space::gui) return true;
  if (c.kind == Call::kImage) {
    float left, top, iw, ih;
    image_box(c, left, top, iw, ih);
    return left < w && top < h && left + iw > 0 && top + ih > 0;
  }
  // A text's extent is the font's: only the edges that the anchor fixes are tested.
  if (c.y >= h) return false;
  if (c.align == Align::left && c.x >= w) return false;
  if (c.align == Align::right && c.x <= 0) return false;
  return true;
}

bool DrawList::same_call(const Call& a, const DrawList& other, const Call& b,
                         PixelGrid grid) const {
  const auto same_place = [&](float p, float q, float origin) {
    if (grid.scale <= 0 || a.space == Space::gui) return p == q;
    return std::round((p + origin) * grid.scale) == std::round((q + origin) * grid.scale);
  };
  return a.kind == b.kind && a.space == b.space && same_place(a.x, b.x, grid.x0) &&
         same_place(a.y, b.y, grid.y0) && a.colour == b.colour && a.alpha == b.alpha &&
         (a.kind == Call::kImage
              ? a.image == b.image && a.frame == b.frame && a.scale == b.scale
              : a.font == b.font && a.align == b.align && text(a) == other.text(b));
}

bool DrawList::same_calls(const DrawList& other, std::size_t from, std::size_t to,
                          std::size_t other_from, std::size_t other_to, PixelGrid grid) const {
  std::size_t i = from, j = other_from;
  for (;;) {
    while (i < to && !visible(calls_[i], width_, height_)) ++i;
    while (j < other_to && !visible(other.calls_[j], other.width_, other.height_)) ++j;
    if (i == to || j == other_to) return i == to && j == other_to;
    if (!same_call(calls_[i], other, other.calls_[j], grid)) return false;
    ++i;
    ++j;
  }
}

bool DrawList::same_layer(const DrawList& other) const {
  // Another canvas size is another picture, whatever the calls: a layout's change.
  return same_size(other) && same_calls(other, 0, layer_end_, 0, other.layer_end_, {});
}

bool DrawList::same_picture(const DrawList& other, PixelGrid grid) const {
  return same_size(other) && same_calls(other, 0, layer_end_, 0, other.layer_end_, grid) &&
         same_calls(other, layer_end_, calls_.size(), other.layer_end_, other.calls_.size(), grid);
}

int DrawList::changes(const DrawList& shown, PixelGrid grid, std::span<Change> out) const {
  if (!same_layer(shown)) return -1;
  // The visible calls after the layer, as indices; a frame holds a few hundred calls.
  constexpr std::size_t kMaxCalls = 1024;
  std::array<std::size_t, kMaxCalls> a_idx, b_idx;
  std::size_t na = 0, nb = 0;
  for (std::size_t k = layer_end_; k < calls_.size(); ++k) {
    if (!visible(calls_[k], width_, height_)) continue;
    if (na == kMaxCalls) return -1;
    a_idx[na++] = k;
  }
  for (std::size_t k = shown.layer_end_; k < shown.calls_.size(); ++k) {
    if (!visible(shown.calls_[k], shown.width_, shown.height_)) continue;
    if (nb == kMaxCalls) return -1;
    b_idx[nb++] = k;
  }
  const auto same = [&](std::size_t i, std::size_t j) {
    return same_call(calls_[a_idx[i]], shown, shown.calls_[b_idx[j]], grid);
  };
  std::size_t head = 0;
  while (head < na && head < nb && same(head, head)) ++head;
  std::size_t tail = 0;
  while (tail < na - head && tail < nb - head && same(na - 1 - tail, nb - 1 - tail)) ++tail;
  std::size_t count = 0;
  const auto add = [&](bool in_shown, std::size_t index) {
    const Call& c = in_shown ? shown.calls_[index] : calls_[index];
    if (c.space == Space::gui || count == out.size()) return false;
    out[count++] = {in_shown, index};
    return true;
  };
  const std::size_t ma = na - head - tail, mb = nb - head - tail;
  for (std::size_t k = 0; k < std::max(ma, mb); ++k) {
    // Pairs that match drew the same pixels; only where the counts differ is all of it new.
    if (ma == mb && same(head + k, head + k)) continue;
    if (k < ma && !add(false, a_idx[head + k])) return -1;
    if (k < mb && !add(true, b_idx[head + k])) return -1;
  }
  return static_cast<int>(count);
}

void DrawList::replay_call(const Call& c, Canvas& target) const {
  if (c.kind == Call::kImage) {
    target.draw_image(c.image, c.frame, c.x, c.y, c.scale, c.colour, c.alpha);
  } else {
    target.draw_text(c.font, text(c), c.x, c.y, c.colour, c.alpha, c.align);
  }
}

void DrawList::replay(Canvas& target) const {
  for (const Call& c : calls_) replay_call(c, target);
}

void DrawList::replay_layer(Canvas& target) const {
  for (std::size_t k = 0; k < layer_end_; ++k) {
    if (visible(calls_[k], width_, height_)) replay_call(calls_[k], target);
  }
}

void DrawList::replay_rest(Canvas& canvas, Canvas& gui) const {
  for (std::size_t k = layer_end_; k < calls_.size(); ++k) {
    const Call& c = calls_[k];
    if (visible(c, width_, height_)) replay_call(c, c.space == Space::gui ? gui : canvas);
  }
}

}  // namespace myancal
