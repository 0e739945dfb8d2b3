#pragma once

#include <SDL.h>

#include "platform/gui_layer.h"

namespace myancal {

// The window's own pixels: draws with the canvas scaling switched off.
class SdlGuiLayer final : public GuiLayer, private Canvas {
 public:
  SdlGuiLayer(SDL_Renderer* renderer, SDL_Window* window, Canvas& canvas)
      : renderer_(renderer), window_(window), canvas_(canvas) {}

  int width() const override;
  int height() const override;
  void from_canvas(float x, float y, float& gx, float& gy) const override;
  Canvas& canvas() override { return *this; }

 private:
  void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                  float alpha) override;
  void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                 Align align) override;

  SDL_Renderer* renderer_;
  SDL_Window* window_;
  Canvas& canvas_;
};

}  // namespace myancal
