#include "ads/ad_network.h"

#include <charconv>

namespace myancal {

AdNotification::AdNotification(int id, std::string_view type, int loaded) {
  set("id", std::to_string(id));
  set("type", type);
  set("loaded", std::to_string(loaded));
}

std::string_view AdNotification::text(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string_view{} : std::string_view(it->second);
}

long AdNotification::number(std::string_view key) const {
  const std::string_view s = text(key);
  long v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

}  // namespace myancal
