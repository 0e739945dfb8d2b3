#include "platform/web/web_storage.h"

#include <emscripten.h>

#include <vector>

namespace {

// Every access is inside a try: the getter itself throws where storage is refused.
// clang-format off
EM_JS(int, storage_length, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    return v === null ? -1 : lengthBytesUTF8(v);
  } catch (e) {
    return -1;
  }
});
// 0 when the value went away or grew past `size` since storage_length.
EM_JS(int, storage_read, (const char* key, char* out, int size), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null || lengthBytesUTF8(v) + 1 > size) return 0;
    stringToUTF8(v, out, size);
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, storage_write, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

namespace myancal::web_storage {

std::optional<std::string> get(const char* key) {
  const int length = storage_length(key);
  if (length < 0) return std::nullopt;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  if (!storage_read(key, buffer.data(), length + 1)) return std::nullopt;
  return std::string(buffer.data());
}

bool set(const char* key, const std::string& value) {
  return storage_write(key, value.c_str()) == 1;
}

}  // namespace myancal::web_storage
