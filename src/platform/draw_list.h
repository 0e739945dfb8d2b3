#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/images.h"

namespace myancal {

// How canvas pixels land on the screen's pixels: canvas (x, y) at screen ((x + x0) * scale,
// (y + y0) * scale). A backend that draws every canvas position rounded to a screen pixel
// passes its grid to the comparison, so that a move smaller than a pixel, which shows
// nothing, presents nothing. Scale 0: positions compare exactly.
struct PixelGrid {
  float scale = 0;
  float x0 = 0;
  float y0 = 0;
};

// The draw calls of one frame, kept in order: what every driver records a frame into, to
// decide whether it changed and to draw it on the real surface.
//
// What a backend (SDL now, a browser 2D canvas later) does with it, every frame:
//
//  1. `clear()` the list, then run `Scene::step(events, list, true)`: every canvas draw of
//     the frame lands here. The GUI layer's `canvas()` must be `list.gui()`, so the banner's
//     draws (in window pixels) land in the same list, in order, marked `Space::gui`.
//  2. Compare with the list of the last presented frame: `list.same_picture(presented)`.
//     When it is the same and nothing outside the app asked for a repaint (a resize, an
//     expose, a restore), present nothing: the frame on the screen is already this one.
//     PresentGate below keeps the presented copy and applies this rule.
//  3. Otherwise draw it. The calls before `cached_layer_end()` are the cached layer: the
//     backdrop, the cells, the grid texts and the weekday row, which change only with the
//     month, the page or the day. When `same_layer(presented)` is false (or there is no
//     image of the layer yet, or the size changed), draw `replay_layer(layer_canvas)` into
//     an offscreen image of the canvas's size (the layout's). Then, on the screen: clear only
//     the letterbox bars (the whole screen after a resize), copy the layer image to the
//     canvas's place, and `replay_rest(canvas, gui)`: the canvas-space calls after the
//     layer onto the letterboxed canvas, the GUI-space ones onto the window's own pixels.
//     A frame without a layer (`cached_layer_end()` 0, e.g. under a full-screen ad) is all
//     "rest": clear the whole screen and replay the rest.
//  4. Present, and keep a copy: `presented.copy_from(list)` (PresentGate::presented).
//
// The replay functions and the comparison leave out the calls that draw nothing: alpha 0,
// or wholly outside the list's canvas (the link buttons spend most of their turn below
// it). `calls()` keeps every call, for tests. Copying and clearing keep their buffers, so a
// steady frame allocates nothing.
class DrawList : public Canvas {
 public:
  enum class Space : unsigned char { canvas, gui };
  struct Call {
    enum Kind : unsigned char { kImage, kText } kind;
    Space space;
    Image image;
    int frame;
    Font font;
    float x, y, scale;
    Rgb colour;  // tint of an image, colour of a text
    float alpha;
    Align align;
    std::size_t text_offset, text_size;
  };

  // Text widths come from `measurer` (the real backend, with its fonts), else from the
  // estimate below.
  explicit DrawList(Canvas* measurer = nullptr) : gui_(*this), measurer_(measurer) {}
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;
  void set_measurer(Canvas* measurer) { measurer_ = measurer; }

  void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                  float alpha) override;
  void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                 Align align) override;
  float measure_text(Font font, std::string_view text) override;
  void end_cached_layer() override { layer_end_ = calls_.size(); }

  // A deterministic width for tests and headless runs: every code point 0.6 of the font's
  // size (font0 52, font_M_Month 32, font_ED 40, font_GB 23, font_en 24, font_en_small 16 px),
  // a tab four of them.
  static float estimate_text_width(Font font, std::string_view text);

  // Records in window pixels: the GUI layer's canvas.
  Canvas& gui() { return gui_; }

  void clear();
  void copy_from(const DrawList& other);
  const std::vector<Call>& calls() const { return calls_; }
  std::string_view text(const Call& c) const {
    return {texts_.data() + c.text_offset, c.text_size};
  }
  std::size_t cached_layer_end() const { return layer_end_; }

  // Whether a call puts anything on a canvas of w x h. GUI calls always count.
  static bool visible(const Call& c, float w = kCanvasWidth, float h = kCanvasHeight);
  // Whether it puts anything on this list's canvas.
  bool shows(const Call& c) const { return visible(c, width_, height_); }
  // The logical canvas the calls are drawn on: the layout's (1918 x 1080 unless set). It
  // survives clear() and goes with copy_from().
  void set_canvas_size(float w, float h) {
    width_ = w;
    height_ = h;
  }
  float width() const { return width_; }
  float height() const { return height_; }

  // Both are false between lists of two canvas sizes.
  bool same_layer(const DrawList& other) const;
  bool same_picture(const DrawList& other, PixelGrid grid = {}) const;

  // A call that differs between this frame and `shown`: its index in the list it is from.
  struct Change {
    bool in_shown;
    std::size_t index;
  };
  // The visible calls after the layer that make this frame's picture differ from `shown`'s,
  // when only a few do: every pixel outside their boxes (old and new) is the same in both
  // pictures. Matched calls pair up in order; where the counts differ (a call comes into
  // view or leaves it), everything between the common start and the common end counts.
  // -1 when the layers differ, a call in GUI space changed, or more than `out` holds.
  int changes(const DrawList& shown, PixelGrid grid, std::span<Change> out) const;
  // An image call's box on the canvas.
  static void image_box(const Call& c, float& left, float& top, float& width, float& height);

  // Every call, GUI ones too, onto one canvas: headless runs, where the GUI is the canvas.
  void replay(Canvas& target) const;
  // The visible calls of the cached layer.
  void replay_layer(Canvas& target) const;
  // The visible calls after the layer, each onto the canvas of its space.
  void replay_rest(Canvas& canvas, Canvas& gui) const;
  // One call, whatever its space.
  void replay_call(const Call& c, Canvas& target) const;

 private:
  class GuiRecorder final : public Canvas {
   public:
    explicit GuiRecorder(DrawList& list) : list_(list) {}
    void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                    float alpha) override;
    void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                   Align align) override;
    float measure_text(Font font, std::string_view text) override {
      return list_.measure_text(font, text);
    }

   private:
    DrawList& list_;
  };

  void add_image(Space space, Image image, int frame, float x, float y, float scale, Rgb tint,
                 float alpha);
  void add_text(Space space, Font font, std::string_view text, float x, float y, Rgb colour,
                float alpha, Align align);
  bool same_size(const DrawList& other) const {
    return width_ == other.width_ && height_ == other.height_;
  }
  bool same_calls(const DrawList& other, std::size_t from, std::size_t to, std::size_t other_from,
                  std::size_t other_to, PixelGrid grid) const;
  bool same_call(const Call& a, const DrawList& other, const Call& b, PixelGrid grid) const;

  std::vector<Call> calls_;
  std::string texts_;
  std::size_t layer_end_ = 0;
  float width_ = kCanvasWidth;
  float height_ = kCanvasHeight;
  GuiRecorder gui_;
  Canvas* measurer_;
};

// The rule of step 2 above: a frame goes to the screen only when its picture differs from
// the one shown, or when the screen lost its pixels (a resize, an expose, a restore).
class PresentGate {
 public:
  bool must_present(const DrawList& frame, bool repaint, PixelGrid grid = {}) const {
    return repaint || !any_shown_ || !frame.same_picture(shown_, grid);
  }
  void presented(const DrawList& frame) {
    shown_.copy_from(frame);
    any_shown_ = true;
  }
  const DrawList& shown() const { return shown_; }

 private:
  DrawList shown_;
  bool any_shown_ = false;
};

}  // namespace myancal
