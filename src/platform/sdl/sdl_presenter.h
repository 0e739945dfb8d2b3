#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <span>

#include "platform/cached_layer.h"
#include "platform/canvas.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_canvas.h"

namespace myancal {

// Puts a recorded frame on the window: the month layer from a render target of the canvas's
// size, made again only when its draws change, then the rest of the frame over it.
//
// On the software renderer, whose pixels stay where they were drawn, a frame that differs
// from the one shown in a few calls (the clock's text, a sliding link button) is drawn only
// inside the boxes of those calls, old and new, and only those boxes go to the window: an idle
// window then sends a few thousand pixels a second instead of whole frames. A GL renderer
// presents whole frames, so it draws them whole.
class SdlPresenter {
 public:
  // `canvas` draws on `renderer` in canvas pixels; `gui` in the window's own pixels.
  // `window` is where the software renderer's surface is shown, null for an offscreen one.
  SdlPresenter(SDL_Renderer* renderer, SdlCanvas& canvas, Canvas& gui,
               SDL_Window* window = nullptr);
  ~SdlPresenter();
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // Draws and presents `frame`; `shown` is what the window shows now. After a resize (or a
  // lost device) every pixel is drawn again; with `whole` every pixel is presented again
  // (an expose), else only what changed where the renderer allows it.
  void present(const DrawList& frame, const DrawList& shown, bool resized, bool whole = true);

  // Above this share of the canvas's area a changed part is drawn as a whole frame: with a
  // scaled, blended image over the part, drawing half the canvas as a part took as long as
  // the whole frame (7.4 ms each at 1918 x 1080), a tenth of it 1.6 ms against 2.1 ms.
  static constexpr float kMaxPartShare = 0.5f;

  // How often the layer was drawn again, for tests and benchmarks.
  long layer_renders() const { return layer_.renders(); }
  // A frame whose changes lie in more places than this is drawn whole.
  static constexpr int kMaxParts = 4;

  // How many frames were presented as parts of the window, and the parts last presented,
  // in canvas pixels (for tests).
  long part_presents() const { return part_presents_; }
  std::span<const SDL_Rect> last_parts() const {
    return std::span(last_parts_).first(last_part_count_);
  }

 private:
  bool draw_layer(const DrawList& frame);
  void clear_bars();
  // Draws and presents only what changed since `shown`; false, having drawn nothing, when
  // that is not a few calls' worth or too large a share of the canvas.
  bool present_part(const DrawList& frame, const DrawList& shown);

  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  Canvas& gui_;
  SDL_Window* window_;
  bool keeps_pixels_ = false;  // the software renderer: what it drew stays
  bool layer_shown_ = false;   // the last frame was drawn over a good layer image
  long part_presents_ = 0;
  std::array<SDL_Rect, kMaxParts> last_parts_{};
  std::size_t last_part_count_ = 0;
  CachedLayer layer_;
  SDL_Texture* texture_ = nullptr;  // the layer's image
  int texture_w_ = 0, texture_h_ = 0;
  bool texture_failed_ = false;
};

}  // namespace myancal
