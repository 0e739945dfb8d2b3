#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace myancal {

// The language every text is shown and written in; Burmese (Zawgyi) unless chosen otherwise.
enum class Lang : std::uint8_t { my, en };

// The code the command line, the page's query, the settings file and the state report use.
constexpr std::string_view lang_code(Lang lang) {
  return lang == Lang::en ? "en" : "my";
}

constexpr std::optional<Lang> parse_lang(std::string_view code) {
  if (code == "my") return Lang::my;
  if (code == "en") return Lang::en;
  return std::nullopt;
}

}  // namespace myancal
