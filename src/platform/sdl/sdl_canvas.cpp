#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/fonts.h"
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
  canvas->images_dir_ = assets.images_dir;
  // The backdrop is drawn in every frame: a broken file shows at start-up, not as a blank.
  if (!canvas->load(static_cast<std::size_t>(Image::backdrop))) {
    error = "cannot load image " + assets.images_dir + "/" +
            std::string(image_info(Image::backdrop).file) + ": " + IMG_GetError();
    return nullptr;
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
  for (auto& [key, texture] : prepared_) SDL_DestroyTexture(texture);
  for (SDL_Texture* t : images_) {
    if (t) SDL_DestroyTexture(t);
  }
  for (SDL_Surface* s : surfaces_) {
    if (s) SDL_FreeSurface(s);
  }
  for (TTF_Font* f : fonts_) {
    if (f) TTF_CloseFont(f);
  }
}

PixelGrid SdlCanvas::pixel_grid() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  return {sx, static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
}

namespace {

// A canvas position rounded to the target's pixel grid: sharp edges, and a move below a
// pixel shows nothing, so the comparison with the same grid presents nothing for it.
float snap(float p, float scale, float origin) {
  return scale > 0 ? std::round((p + origin) * scale) / scale - origin : p;
}

}  // namespace

void SdlCanvas::begin_frame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

bool SdlCanvas::load(std::size_t i) {
  if (images_[i]) return true;
  if (failed_[i]) return false;
  const std::string path = images_dir_ + "/" + std::string(kImages[i].file);
  if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
    surfaces_[i] = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (surfaces_[i]) images_[i] = SDL_CreateTextureFromSurface(renderer_, surfaces_[i]);
  failed_[i] = images_[i] == nullptr;
  if (failed_[i]) SDL_Log("myancal: cannot load image %s: %s", path.c_str(), IMG_GetError());
  return !failed_[i];
}

SDL_Texture* SdlCanvas::prepared(Image image, Rgb tint, Uint8 alpha) {
  const auto index = static_cast<std::size_t>(image);
  if (tint == 0xFFFFFF && alpha == 255) return images_[index];
  const auto key = std::pair{image, (tint << 8) | alpha};
  if (const auto it = prepared_.find(key); it != prepared_.end()) return it->second;
  constexpr std::size_t kMaxPrepared = 64;  // the app draws a few dozen combinations
  if (prepared_.size() >= kMaxPrepared) return nullptr;
  SDL_Surface* copy = SDL_DuplicateSurface(surfaces_[index]);
  if (!copy) return nullptr;
  const Uint32 r = channel(tint, 16), g = channel(tint, 8), b = channel(tint, 0);
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const Uint32 p = px[x];  // ARGB
      px[x] = (((p >> 24) * alpha / 255) << 24) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
              ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
    }
  }
  SDL_UnlockSurface(copy);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
  SDL_FreeSurface(copy);
  if (!texture) return nullptr;
  prepared_.emplace(key, texture);
  return texture;
}

void SdlCanvas::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                           float alpha) {
  if (alpha <= 0) return;
  const ImageInfo& info = image_info(image);
  const SDL_FRect dst{
      x - static_cast<float>(info.origin_x) * scale, y - static_cast<float>(info.origin_y) * scale,
      static_cast<float>(info.frame_width) * scale, static_cast<float>(info.frame_height) * scale};
  // Hidden elements stand off the surface: nothing to draw, nothing to decode. The surface is
  // the canvas, or the window's own pixels while the GUI layer draws.
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  if (w == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (dst.x >= static_cast<float>(w) || dst.y >= static_cast<float>(h) || dst.x + dst.w <= 0 ||
      dst.y + dst.h <= 0) {
    return;
  }
  if (!load(static_cast<std::size_t>(image))) return;
  const Uint8 a = alpha_byte(alpha);
  SDL_Texture* texture = prepared(image, tint, a);
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    texture = images_[static_cast<std::size_t>(image)];
    SDL_SetTextureColorMod(texture, channel(tint, 16), channel(tint, 8), channel(tint, 0));
    SDL_SetTextureAlphaMod(texture, a);
  }
  const int f = frame < 0 || frame >= info.frames ? 0 : frame;
  const SDL_Rect src{f * info.frame_width, 0, info.frame_width, info.frame_height};
  const PixelGrid g = pixel_grid();
  const float x0 = snap(dst.x, g.scale, g.x0), y0 = snap(dst.y, g.scale, g.y0);
  const SDL_FRect snapped{x0, y0, snap(dst.x + dst.w, g.scale, g.x0) - x0,
                          snap(dst.y + dst.h, g.scale, g.y0) - y0};
  SDL_SetTextureBlendMode(texture,
                          info.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, texture, &src, &snapped);
}

bool SdlCanvas::text_box(Font font, std::string_view text, float x, float y, Rgb colour,
                         float alpha, Align align, SDL_FRect& box) {
  return place_text(font, text, x, y, colour, alpha, align, box) != nullptr;
}

SDL_Texture* SdlCanvas::place_text(Font font, std::string_view text, float x, float y, Rgb colour,
                                   float alpha, Align align, SDL_FRect& box) {
  if (text.empty() || alpha <= 0) return nullptr;
  y += static_cast<float>(kFontFaces[static_cast<std::size_t>(font)].drop);
  const TextCache::Entry e = texts_->get(font, text, colour, alpha_byte(alpha));
  if (!e.texture) return nullptr;
  const float w = static_cast<float>(e.w);
  const float left = align == Align::left ? x : align == Align::centre ? x - w / 2 : x - w;
  const PixelGrid g = pixel_grid();
  box = {snap(left, g.scale, g.x0), snap(y, g.scale, g.y0), w, static_cast<float>(e.h)};
  return e.texture;
}

void SdlCanvas::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                          float alpha, Align align) {
  SDL_FRect dst;
  if (SDL_Texture* t = place_text(font, text, x, y, colour, alpha, align, dst)) {
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  }
}

float SdlCanvas::measure_text(Font font, std::string_view text) {
  return static_cast<float>(texts_->width(font, text));
}

}  // namespace myancal
