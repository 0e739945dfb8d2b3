#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"

namespace myancal {

// Rendered texts by (font, colour, alpha, text), drawn as they are: a tinted texture would
// take the software renderer's slow blending path. Bounded: the least recently used text
// goes when the cache is full, so a ticking clock cannot grow memory.
class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
  };

  TextCache(SDL_Renderer* renderer, const std::array<TTF_Font*, kFontCount>& fonts,
            std::size_t capacity = 1024);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null texture when the text cannot be rendered.
  Entry get(Font font, std::string_view text, Rgb colour, std::uint8_t alpha);
  // The width the text is drawn with, in pixels; 0 when it cannot be measured.
  int width(Font font, std::string_view text);

  std::uint64_t renders() const { return renders_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Slot {
    Font font;
    std::uint32_t colour;  // RGB and alpha: 0xRRGGBBAA
    std::string text;
    Entry entry;
    std::uint64_t last_used;
  };

  Entry render(Font font, std::string_view text, std::uint32_t colour);
  // The text with its tabs as spaces, in scratch_, as the fonts draw it.
  const char* expanded(std::string_view text);
  void evict_oldest();

  SDL_Renderer* renderer_;
  std::array<TTF_Font*, kFontCount> fonts_;
  std::size_t capacity_;
  std::unordered_multimap<std::uint64_t, Slot> entries_;
  std::uint64_t clock_ = 0;
  std::uint64_t renders_ = 0;
  std::string scratch_;
};

}  // namespace myancal
