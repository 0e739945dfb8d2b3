#pragma once

#include <SDL.h>

#include "platform/gui_layer.h"

namespace myancal {

// The window's own pixels: sizes and positions from the renderer; what is drawn goes to
// `canvas`, in a window the draw list's GUI recorder, replayed later onto SdlWindowPixels.
class SdlGuiLayer final : public GuiLayer {
 public:
  SdlGuiLayer(SDL_Renderer* renderer, SDL_Window* window, Canvas& canvas)
      : renderer_(renderer), window_(window), canvas_(canvas) {}

  int width() const override;
  int height() const override;
  void from_canvas(float x, float y, float& gx, float& gy) const override;
  Canvas& canvas() override { return canvas_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Window* window_;
  Canvas& canvas_;
};

// Draws through a canvas with its scaling switched off: positions are window pixels.
class SdlWindowPixels final : public Canvas {
 public:
  SdlWindowPixels(SDL_Renderer* renderer, Canvas& canvas) : renderer_(renderer), canvas_(canvas) {}

  void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                  float alpha) override;
  void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                 Align align) override;
  float measure_text(Font font, std::string_view text) override {
    return canvas_.measure_text(font, text);
  }

 private:
  SDL_Renderer* renderer_;
  Canvas& canvas_;
};

}  // namespace myancal
