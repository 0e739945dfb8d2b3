#include "platform/sdl/text_cache.h"

namespace myancal {
namespace {

std::uint64_t hash_of(Font font, std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL ^ static_cast<std::uint64_t>(font);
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

TextCache::Entry TextCache::get(Font font, std::string_view text) {
  const std::uint64_t h = hash_of(font, text);
  auto [first, last] = entries_.equal_range(h);
  for (auto it = first; it != last; ++it) {
    if (it->second.font == font && it->second.text == text) {
      it->second.last_used = ++clock_;
      return it->second.entry;
    }
  }
  if (entries_.size() >= capacity_) evict_oldest();
  const Entry e = render(font, text);
  entries_.emplace(h, Slot{font, std::string(text), e, ++clock_});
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

TextCache::Entry TextCache::render(Font font, std::string_view text) {
  ++renders_;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_[static_cast<std::size_t>(font)],
                                                expanded(text), SDL_Color{255, 255, 255, 255});
  if (!surface) return {};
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
