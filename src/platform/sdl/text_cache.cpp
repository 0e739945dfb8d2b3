#include "platform/sdl/text_cache.h"

namespace myancal {
namespace {

std::uint64_t hash_of(Font font, std::uint32_t colour, std::string_view text) {
  std::uint64_t h = (1469598103934665603ULL ^ static_cast<std::uint64_t>(font)) * 1099511628211ULL;
  h = (h ^ colour) * 1099511628211ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

constexpr std::string_view kTabAsSpaces = "    ";

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::array<TTF_Font*, kFontCount>& fonts,
                     std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity) {
  entries_.reserve(capacity + 1);
}

TextCache::~TextCache() {
  for (auto& [hash, slot] : entries_) {
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
  }
}

TextCache::Entry TextCache::get(Font font, std::string_view text, Rgb rgb, std::uint8_t alpha) {
  const std::uint32_t colour = (rgb << 8) | alpha;
  const std::uint64_t h = hash_of(font, colour, text);
  auto [first, last] = entries_.equal_range(h);
  for (auto it = first; it != last; ++it) {
    if (it->second.font == font && it->second.colour == colour && it->second.text == text) {
      it->second.last_used = ++clock_;
      return it->second.entry;
    }
  }
  if (entries_.size() >= capacity_) evict_oldest();
  const Entry e = render(font, text, colour);
  entries_.emplace(h, Slot{font, colour, std::string(text), e, ++clock_});
  return e;
}

// A tab advances like a few spaces; the fonts would draw it as a box.
const char* TextCache::expanded(std::string_view text) {
  scratch_.clear();
  for (const char c : text) {
    if (c == '\t') {
      scratch_.append(kTabAsSpaces);
    } else {
      scratch_.push_back(c);
    }
  }
  return scratch_.c_str();
}

int TextCache::width(Font font, std::string_view text) {
  int w = 0, h = 0;
  if (text.empty() ||
      TTF_SizeUTF8(fonts_[static_cast<std::size_t>(font)], expanded(text), &w, &h) != 0) {
    return 0;
  }
  return w;
}

TextCache::Entry TextCache::render(Font font, std::string_view text, std::uint32_t colour) {
  ++renders_;
  const auto byte = [&](int shift) { return static_cast<Uint8>((colour >> shift) & 0xFF); };
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(fonts_[static_cast<std::size_t>(font)], expanded(text),
                             SDL_Color{byte(24), byte(16), byte(8), 255});
  if (!surface) return {};
  const Uint32 alpha = byte(0);
  if (alpha < 255 && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      auto* px =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        px[x] = ((((px[x] >> 24) * alpha) / 255) << 24) | (px[x] & 0xFFFFFF);
      }
    }
    SDL_UnlockSurface(surface);
  } else if (alpha < 255) {
    SDL_SetSurfaceAlphaMod(surface, byte(0));
  }
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.w = surface->w;
  e.h = surface->h;
  SDL_FreeSurface(surface);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e;
}

void TextCache::evict_oldest() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->second.last_used < oldest->second.last_used) oldest = it;
  }
  if (oldest == entries_.end()) return;
  if (oldest->second.entry.texture) SDL_DestroyTexture(oldest->second.entry.texture);
  entries_.erase(oldest);
}

}  // namespace myancal
