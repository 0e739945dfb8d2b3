#include "platform/sdl/sdl_gui_layer.h"

namespace myancal {
namespace {

// Switches the canvas scaling off for the life of the object.
class GuiPixels {
 public:
  explicit GuiPixels(SDL_Renderer* r) : r_(r) {
    SDL_RenderGetLogicalSize(r_, &w_, &h_);
    SDL_RenderSetLogicalSize(r_, 0, 0);
  }
  ~GuiPixels() { SDL_RenderSetLogicalSize(r_, w_, h_); }
  GuiPixels(const GuiPixels&) = delete;
  GuiPixels& operator=(const GuiPixels&) = delete;

 private:
  SDL_Renderer* r_;
  int w_ = 0, h_ = 0;  // the canvas's, the layout's
};

}  // namespace

int SdlGuiLayer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlGuiLayer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlGuiLayer::from_canvas(float x, float y, float& gx, float& gy) const {
  int wx = 0, wy = 0, ww = 1, wh = 1;
  SDL_RenderLogicalToWindow(renderer_, x, y, &wx, &wy);
  SDL_GetWindowSize(window_, &ww, &wh);
  // Window coordinates to output pixels, for displays with more pixels than points.
  gx = static_cast<float>(wx) * static_cast<float>(width()) / static_cast<float>(ww);
  gy = static_cast<float>(wy) * static_cast<float>(height()) / static_cast<float>(wh);
}

void SdlWindowPixels::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                                 float alpha) {
  const GuiPixels pixels(renderer_);
  canvas_.draw_image(image, frame, x, y, scale, tint, alpha);
}

void SdlWindowPixels::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                                float alpha, Align align) {
  const GuiPixels pixels(renderer_);
  canvas_.draw_text(font, text, x, y, colour, alpha, align);
}

}  // namespace myancal
