#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include "platform/images.h"

namespace myancal {
namespace {

Uint8 channel(Rgb c, int shift) {
  return static_cast<Uint8>((c >> shift) & 0xFF);
}

Uint8 alpha_byte(float alpha) {
  const float a = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
  return static_cast<Uint8>(a * 255.0f + 0.5f);
}

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::create(SDL_Renderer* renderer, const AssetPaths& assets,
                                             std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(renderer));
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    const std::string path = assets.images_dir + "/" + std::string(kImages[i].file);
    canvas->images_[i] = IMG_LoadTexture(renderer, path.c_str());
    if (!canvas->images_[i]) {
      error = "cannot load image " + path + ": " + IMG_GetError();
      return nullptr;
    }
    SDL_SetTextureBlendMode(canvas->images_[i], SDL_BLENDMODE_BLEND);
  }
  for (std::size_t i = 0; i < assets.fonts.size(); ++i) {
    const FontFile& f = assets.fonts[i];
    canvas->fonts_[i] = TTF_OpenFont(f.path.c_str(), f.size);
    if (!canvas->fonts_[i]) {
      error =
          "cannot load font " + f.path + " (Debian package " + f.package + "): " + TTF_GetError();
      return nullptr;
    }
    // HarfBuzz's Zawgyi mode keeps the visual order the text is typed in.
    if (f.zawgyi) TTF_SetFontScriptName(canvas->fonts_[i], "Qaag");
    TTF_SetFontHinting(canvas->fonts_[i], TTF_HINTING_LIGHT);
  }
  canvas->texts_ = std::make_unique<TextCache>(renderer, canvas->fonts_);
  return canvas;
}

SdlCanvas::~SdlCanvas() {
  texts_.reset();
  for (SDL_Texture* t : images_) {
    if (t) SDL_DestroyTexture(t);
  }
  for (TTF_Font* f : fonts_) {
    if (f) TTF_CloseFont(f);
  }
}

void SdlCanvas::begin_frame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                           float alpha) {
  if (alpha <= 0) return;
  const ImageInfo& info = image_info(image);
  SDL_Texture* texture = images_[static_cast<std::size_t>(image)];
  const int f = frame < 0 || frame >= info.frames ? 0 : frame;
  const SDL_Rect src{f * info.frame_width, 0, info.frame_width, info.frame_height};
  const SDL_FRect dst{
      x - static_cast<float>(info.origin_x) * scale, y - static_cast<float>(info.origin_y) * scale,
      static_cast<float>(info.frame_width) * scale, static_cast<float>(info.frame_height) * scale};
  SDL_SetTextureColorMod(texture, channel(tint, 16), channel(tint, 8), channel(tint, 0));
  SDL_SetTextureAlphaMod(texture, alpha_byte(alpha));
  SDL_SetTextureBlendMode(texture,
                          info.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlCanvas::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                          float alpha, Align align) {
  if (text.empty() || alpha <= 0) return;
  const TextCache::Entry e = texts_->get(font, text);
  if (!e.texture) return;
  const float w = static_cast<float>(e.w);
  const float left = align == Align::left ? x : align == Align::centre ? x - w / 2 : x - w;
  const SDL_FRect dst{left, y, w, static_cast<float>(e.h)};
  SDL_SetTextureColorMod(e.texture, channel(colour, 16), channel(colour, 8), channel(colour, 0));
  SDL_SetTextureAlphaMod(e.texture, alpha_byte(alpha));
  SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

}  // namespace myancal
