#include "platform/web/web_system.h"

#include <emscripten.h>

#include <string>

namespace myancal {
namespace {

// clang-format off
EM_JS(void, page_keep_awake, (), { myancalPage.keepAwake(); });
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, page_open_url, (const char* url, int length), {
  window.open(UTF8ToString(url, length), "_blank", "noopener");
});
EM_JS(void, page_download, (const char* name, int name_length, const char* type,
                            int type_length, const char* bytes, int length), {
  myancalPage.download(UTF8ToString(name, name_length), UTF8ToString(type, type_length),
                       HEAPU8.slice(bytes, bytes + length));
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

SavedFile WebSystem::save_file(std::string_view name, std::string_view mime_type,
                               std::string_view bytes) {
  page_download(name.data(), static_cast<int>(name.size()), mime_type.data(),
                static_cast<int>(mime_type.size()), bytes.data(), static_cast<int>(bytes.size()));
  return {true, std::string(name) + " (downloads)"};
}

}  // namespace myancal
