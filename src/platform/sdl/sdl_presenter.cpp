#include "platform/sdl/sdl_presenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/images.h"

namespace myancal {

SdlPresenter::SdlPresenter(SDL_Renderer* renderer, SdlCanvas& canvas, Canvas& gui,
                           SDL_Window* window)
    : renderer_(renderer), canvas_(canvas), gui_(gui), window_(window) {
  SDL_RendererInfo info;
  keeps_pixels_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

SdlPresenter::~SdlPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// The layer is kept at the size the canvas takes in the window, so that drawing it is a copy
// of pixels, not a scaling: the size SDL makes of the canvas's rectangle, its scaled extent
// cut to whole pixels (a pixel more or less and a copy clipped to a part picks other rows
// than a whole one).
bool SdlPresenter::draw_layer(const DrawList& frame) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const int w = static_cast<int>(frame.width() * sx);
  const int h = static_cast<int>(frame.height() * sy);
  if (texture_ && (w != texture_w_ || h != texture_h_)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    texture_failed_ = false;
  }
  if (!texture_ && !texture_failed_ && w > 0 && h > 0) {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    texture_failed_ = texture_ == nullptr;  // then every frame is drawn whole
    if (texture_) {
      // Copied pixel for pixel: no blending and no filtering, the renderers' fastest copy.
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    texture_w_ = w;
    texture_h_ = h;
  }
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  // Canvas pixels scaled onto the target; setting the target back restores the window's.
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(frame.width()),
                           static_cast<int>(frame.height()));
  // The backdrop is opaque and covers the target: no clear.
  frame.replay_layer(canvas_);
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

// The parts of the window outside the letterboxed canvas, as SDL places the canvas (the
// letterbox's extent rounded down, centred), a pixel of overlap at each edge.
void SdlPresenter::clear_bars() {
  int w = 0, h = 0, cw = 0, ch = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RenderGetLogicalSize(renderer_, &cw, &ch);
  if (cw <= 0 || ch <= 0) return;  // the canvas is the whole output
  SDL_Rect bars[2];
  if (static_cast<long>(w) * ch > static_cast<long>(h) * cw) {
    const int vw =
        static_cast<int>(static_cast<float>(cw) * static_cast<float>(h) / static_cast<float>(ch));
    const int x = (w - vw) / 2;
    bars[0] = {0, 0, x + 1, h};
    bars[1] = {x + vw - 1, 0, w - x - vw + 1, h};
  } else {
    const int vh =
        static_cast<int>(static_cast<float>(ch) * static_cast<float>(w) / static_cast<float>(cw));
    const int y = (h - vh) / 2;
    bars[0] = {0, 0, w, y + 1};
    bars[1] = {0, y + vh - 1, w, h - y - vh + 1};
  }
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, bars, 2);
  SDL_RenderSetLogicalSize(renderer_, cw, ch);
}

namespace {

struct Box {
  float x0, y0, x1, y1;
  bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool holds(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
  void add(const Box& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

SDL_Rect whole_canvas(const DrawList& frame) {
  return {0, 0, static_cast<int>(frame.width()), static_cast<int>(frame.height())};
}

// Where a call draws, in canvas pixels, widened by `margin` for the filtered scaling that
// reaches a window pixel past a box's edge; false when it draws nothing.
bool call_box(SdlCanvas& canvas, const DrawList& list, const DrawList::Call& c, float margin,
              Box& box) {
  SDL_FRect b{};
  if (c.kind == DrawList::Call::kImage) {
    DrawList::image_box(c, b.x, b.y, b.w, b.h);
  } else if (!canvas.text_box(c.font, list.text(c), c.x, c.y, c.colour, c.alpha, c.align, b)) {
    return false;
  }
  box = {b.x - margin, b.y - margin, b.x + b.w + margin, b.y + b.h + margin};
  return true;
}

}  // namespace

namespace {

// Disjoint boxes on the canvas: the clock at the top and a link button at the bottom are
// two small parts, where the one box around both would take in most of an upright canvas.
class Parts {
 public:
  // Adds `b`, merged with every box it meets; false when there is no room for it.
  bool add(Box b) {
    for (std::size_t i = 0; i < n_;) {
      if (box_[i].meets(b)) {
        b.add(box_[i]);
        box_[i] = box_[--n_];
        i = 0;  // the larger box may meet one looked at before
      } else {
        ++i;
      }
    }
    if (n_ == box_.size()) return false;
    box_[n_++] = b;
    return true;
  }
  // Whether `b` reaches into a box that does not hold it.
  bool reaches_out(const Box& b) const {
    return std::ranges::any_of(boxes(), [&](const Box& p) { return p.meets(b) && !p.holds(b); });
  }
  bool meets(const Box& b) const {
    return std::ranges::any_of(boxes(), [&](const Box& p) { return p.meets(b); });
  }
  // Each box cut to `bounds`; those left empty dropped.
  void clip(const Box& bounds) {
    for (std::size_t i = 0; i < n_;) {
      Box& c = box_[i];
      c = {std::max(c.x0, bounds.x0), std::max(c.y0, bounds.y0), std::min(c.x1, bounds.x1),
           std::min(c.y1, bounds.y1)};
      if (c.x1 <= c.x0 || c.y1 <= c.y0) {
        c = box_[--n_];
      } else {
        ++i;
      }
    }
  }
  float area() const {
    float a = 0;
    for (const Box& p : boxes()) a += (p.x1 - p.x0) * (p.y1 - p.y0);
    return a;
  }
  std::span<const Box> boxes() const { return std::span(box_).first(n_); }

 private:
  std::array<Box, SdlPresenter::kMaxParts> box_{};
  std::size_t n_ = 0;
};

}  // namespace

bool SdlPresenter::present_part(const DrawList& frame, const DrawList& shown) {
  // The GUI layer draws in window pixels, beside the canvas's boxes.
  for (const DrawList::Call& c : frame.calls()) {
    if (c.space == DrawList::Space::gui && frame.shows(c)) return false;
  }
  // A clock tick changes one call, a link button's step a few; a whole frame is cheaper
  // than boxing many.
  std::array<DrawList::Change, 16> changes;
  const PixelGrid grid = canvas_.pixel_grid();
  const int n = frame.changes(shown, grid, changes);
  if (n < 0) return false;
  const float margin = 2 + (grid.scale > 0 ? 2 / grid.scale : 0);
  Parts parts;
  for (const DrawList::Change& change : std::span(changes).first(static_cast<std::size_t>(n))) {
    const DrawList& list = change.in_shown ? shown : frame;
    Box b;
    if (call_box(canvas_, list, list.calls()[change.index], margin, b) && !parts.add(b)) {
      return false;
    }
  }
  // The calls that reach into a part are drawn again whole, unclipped as in a whole frame
  // (a clipped, scaled copy samples its image at other places): the part grows to hold
  // them, and so takes in what they cover, and parts that come to meet become one.
  const auto& calls = frame.calls();
  const Box canvas_box{0, 0, frame.width(), frame.height()};
  for (bool grown = !parts.boxes().empty(); grown;) {
    grown = false;
    for (std::size_t k = frame.cached_layer_end(); k < calls.size(); ++k) {
      Box b;
      if (!frame.shows(calls[k]) || !call_box(canvas_, frame, calls[k], margin, b)) continue;
      if (canvas_box.meets(b) && parts.reaches_out(b)) {
        parts.add(b);  // merges: it meets a part
        grown = true;
      }
    }
  }
  parts.clip(canvas_box);
  if (parts.area() > kMaxPartShare * canvas_box.x1 * canvas_box.y1) return false;
  // The layer is copied a margin beyond each part, the clip's rounding to window pixels
  // aside, and past the canvas's edge, where the clip would round a part pixel away.
  const std::span<const Box> boxes = parts.boxes();
  last_part_count_ = boxes.size();
  const SDL_Rect all = whole_canvas(frame);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& p = boxes[i];
    SDL_Rect& box = last_parts_[i];
    box = {static_cast<int>(std::floor(p.x0 - margin)), static_cast<int>(std::floor(p.y0 - margin)),
           static_cast<int>(std::ceil(p.x1 - p.x0 + 2 * margin)) + 1,
           static_cast<int>(std::ceil(p.y1 - p.y0 + 2 * margin)) + 1};
    SDL_RenderSetClipRect(renderer_, &box);
    SDL_RenderCopy(renderer_, texture_, nullptr, &all);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (std::size_t k = frame.cached_layer_end(); k < calls.size(); ++k) {
    Box b;
    if (frame.shows(calls[k]) && call_box(canvas_, frame, calls[k], margin, b) && parts.meets(b)) {
      frame.replay_call(calls[k], canvas_);
    }
  }
  SDL_RenderFlush(renderer_);
  if (window_ && !boxes.empty()) {
    // What the layer's copies reached, in window pixels.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const auto px = [&](int p, float origin) {
      return static_cast<int>(std::floor((static_cast<float>(p) + origin) * grid.scale));
    };
    std::array<SDL_Rect, kMaxParts> rects;
    int count = 0;
    for (const SDL_Rect& box : last_parts()) {
      const int left = std::max(0, px(box.x, grid.x0) - 1);
      const int top = std::max(0, px(box.y, grid.y0) - 1);
      const int right = std::min(w, px(box.x + box.w, grid.x0) + 2);
      const int bottom = std::min(h, px(box.y + box.h, grid.y0) + 2);
      if (right > left && bottom > top) {
        rects[static_cast<std::size_t>(count++)] = {left, top, right - left, bottom - top};
      }
    }
    if (count > 0 && SDL_UpdateWindowSurfaceRects(window_, rects.data(), count) != 0) {
      SDL_RenderPresent(renderer_);  // the surface went away: the whole of it
    }
  }
  ++part_presents_;
  return true;
}

void SdlPresenter::present(const DrawList& frame, const DrawList& shown, bool resized, bool whole) {
  // A frame of another canvas size (the layout changed) is letterboxed anew, every pixel.
  int cw = 0, ch = 0;
  SDL_RenderGetLogicalSize(renderer_, &cw, &ch);
  const SDL_Rect all = whole_canvas(frame);
  if (cw != all.w || ch != all.h) {
    SDL_RenderSetLogicalSize(renderer_, all.w, all.h);
    resized = true;
  }
  if (!whole && !resized && keeps_pixels_ && layer_shown_ && present_part(frame, shown)) return;
  const bool layered = layer_.use(frame, shown, resized, [&] { return draw_layer(frame); });
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (resized || !layered) {
    SDL_RenderClear(renderer_);
  } else {
    clear_bars();
  }
  if (layered) {
    SDL_RenderCopy(renderer_, texture_, nullptr, &all);
    frame.replay_rest(canvas_, gui_);
  } else {
    frame.replay_layer(canvas_);
    frame.replay_rest(canvas_, gui_);
  }
  layer_shown_ = layered;
  SDL_RenderPresent(renderer_);
}

}  // namespace myancal
