#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/sdl/text_cache.h"

namespace myancal {

// Draws on an SDL renderer whose logical size is the canvas.
class SdlCanvas final : public Canvas {
 public:
  // Null, with a message, when an image or a font cannot be loaded.
  static std::unique_ptr<SdlCanvas> create(SDL_Renderer* renderer, const AssetPaths& assets,
                                           std::string& error);
  ~SdlCanvas() override;

  void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                  float alpha) override;
  void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                 Align align) override;

  void begin_frame();
  const TextCache& text_cache() const { return *texts_; }

 private:
  explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer_;
  std::array<SDL_Texture*, kImageCount> images_{};
  std::array<TTF_Font*, kFontCount> fonts_{};
  std::unique_ptr<TextCache> texts_;
};

}  // namespace myancal
