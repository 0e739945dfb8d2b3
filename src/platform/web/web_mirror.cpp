#include "platform/web/web_mirror.h"

#include <emscripten.h>

namespace myancal {
namespace {

bool (*pressed)(int) = nullptr;

// clang-format off
EM_JS(void, mirror_start, (), {
  myancalMirror.start(function (index) { return Module._myancal_press_control(index) !== 0; });
});
EM_JS(void, mirror_show, (const char* json), { myancalMirror.show(UTF8ToString(json)); });
// clang-format on

}  // namespace

WebMirror::WebMirror(bool (*press)(int index)) {
  pressed = press;
  mirror_start();
}

void WebMirror::show(const std::string& json) {
  mirror_show(json.c_str());
}

}  // namespace myancal

// Called by a button of the layer.
extern "C" EMSCRIPTEN_KEEPALIVE int myancal_press_control(int index) {
  return myancal::pressed && myancal::pressed(index) ? 1 : 0;
}
