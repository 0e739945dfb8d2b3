#include "platform/web/web_page.h"

#include <emscripten.h>

#include "platform/fonts.h"
#include "platform/images.h"

namespace myancal {
namespace {

// clang-format off
EM_JS(void, page_start, (const int* kinds, const int* keys), {
  var k = HEAP32.subarray(kinds >> 2, (kinds >> 2) + 10);
  var key = HEAP32.subarray(keys >> 2, (keys >> 2) + 7);
  myancalPage.start({press: k[0], release: k[1], move: k[2], backDown: k[3], backUp: k[4],
                     key: k[5], wheel: k[6], networkOn: k[7], networkOff: k[8], cancel: k[9],
                     back: {Escape: 1, Backspace: 1, GoBack: 1, BrowserBack: 1},
                     keys: {ArrowRight: key[0], ArrowLeft: key[1], ArrowDown: key[2],
                            ArrowUp: key[3], PageDown: key[4], PageUp: key[5], Home: key[6]}});
});
EM_JS(void, page_add_image, (int index, const char* file), {
  myancalPage.addImage(index, UTF8ToString(file));
});
EM_JS(void, page_set_font, (int index, const char* family, int size), {
  myancalPage.setFont(index, UTF8ToString(family), size);
});
EM_JS(void, page_wait_for_fonts, (), {
  // The page asked for the faces before the program started; this waits for both.
  Promise.resolve(window.myancalFonts).then(function () { myancalPage.fontsLoaded(); },
                                            function () { myancalPage.fontsLoaded(); });
});
EM_JS(int, page_ready, (), { return myancalPage.ready() ? 1 : 0; });
EM_JS(int, page_take_resized, (), {
  var r = myancalPage.resized;
  myancalPage.resized = false;
  return r ? 1 : 0;
});
EM_JS(int, page_event_count, (), { return myancalPage.events.length; });
EM_JS(void, page_take_events, (float* out, int count), {
  var e = myancalPage.events;
  for (var i = 0; i < count; i++) HEAPF32[(out >> 2) + i] = e[i];
  e.splice(0, count);
});
EM_JS(int, page_take_area_changed, (), { return myancalPage.takeAreaChanged() ? 1 : 0; });
EM_JS(void, page_place, (float w, float h, float left, float top, float scale), {
  myancalPage.place(w, h, left, top, scale);
});
EM_JS(int, page_css_width, (), { return myancalPage.cssW; });
EM_JS(int, page_css_height, (), { return myancalPage.cssH; });
EM_JS(int, page_query_length, (const char* name), {
  var v = new URLSearchParams(location.search).get(UTF8ToString(name));
  return v === null ? -1 : lengthBytesUTF8(v);
});
EM_JS(void, page_query, (const char* name, char* out, int size), {
  var v = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
  stringToUTF8(v, out, size);
});
EM_JS(void, page_warn, (const char* text), { console.warn(UTF8ToString(text)); });
EM_JS(void, page_close, (), { myancalPage.close(); });
// clang-format on

}  // namespace

WebPage::WebPage() {
  static constexpr int kKinds[] = {
      InputEvent::kPress,      InputEvent::kRelease, InputEvent::kMove,  InputEvent::kBackDown,
      InputEvent::kBackUp,     InputEvent::kKey,     InputEvent::kWheel, InputEvent::kNetworkOn,
      InputEvent::kNetworkOff, InputEvent::kCancel};
  static constexpr int kKeys[] = {static_cast<int>(Key::right),     static_cast<int>(Key::left),
                                  static_cast<int>(Key::down),      static_cast<int>(Key::up),
                                  static_cast<int>(Key::page_down), static_cast<int>(Key::page_up),
                                  static_cast<int>(Key::home)};
  page_start(kKinds, kKeys);
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    page_add_image(static_cast<int>(i), std::string(kImages[i].file).c_str());
  }
  for (std::size_t i = 0; i < kFontFaces.size(); ++i) {
    page_set_font(static_cast<int>(i), kFontFaces[i].zawgyi ? "Myancal Zawgyi" : "Myancal Sans",
                  kFontFaces[i].size);
  }
  page_wait_for_fonts();
}

bool WebPage::ready() const {
  return page_ready() != 0;
}

bool WebPage::take_resized() {
  return page_take_resized() != 0;
}

void WebPage::poll(std::vector<InputEvent>& out) {
  const int count = page_event_count();
  if (count == 0) return;
  buffer_.resize(static_cast<std::size_t>(count));
  page_take_events(buffer_.data(), count);
  for (std::size_t i = 0; i + 3 < buffer_.size(); i += 4) {
    InputEvent e{static_cast<InputEvent::Kind>(static_cast<int>(buffer_[i])), buffer_[i + 1],
                 buffer_[i + 2]};
    const int extra = static_cast<int>(buffer_[i + 3]);
    if (e.kind == InputEvent::kKey) e.key = static_cast<Key>(extra);
    if (e.kind == InputEvent::kWheel) e.steps = extra;
    out.push_back(e);
  }
}

bool WebPage::take_area_changed() {
  return page_take_area_changed() != 0;
}

void WebPage::place_canvas(float w, float h) {
  placement_ = Letterbox::of(css_width(), css_height(), w, h);
  page_place(w, h, placement_.x, placement_.y, placement_.scale);
}

int WebPage::css_width() const {
  return page_css_width();
}

int WebPage::css_height() const {
  return page_css_height();
}

std::optional<std::string> WebPage::query(const char* name) {
  const int length = page_query_length(name);
  if (length < 0) return std::nullopt;
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  page_query(name, buffer.data(), length + 1);
  buffer.resize(static_cast<std::size_t>(length));
  return buffer;
}

void WebPage::warn(const std::string& message) {
  page_warn(message.c_str());
}

void WebPage::close() {
  page_close();
}

}  // namespace myancal
