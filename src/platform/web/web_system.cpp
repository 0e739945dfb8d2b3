#include "platform/web/web_system.h"

#include <emscripten.h>

namespace myancal {
namespace {

// clang-format off
EM_JS(void, page_keep_awake, (), { myancalPage.keepAwake(); });
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, page_open_url, (const char* url, int length), {
  window.open(UTF8ToString(url, length), "_blank", "noopener");
});
// clang-format on

}  // namespace

void WebSystem::keep_awake() {
  page_keep_awake();
}

bool WebSystem::network_connected() {
  return page_online() != 0;
}

void WebSystem::open_url(std::string_view url) {
  page_open_url(url.data(), static_cast<int>(url.size()));
}

}  // namespace myancal
