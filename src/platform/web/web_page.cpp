#include "platform/web/web_page.h"

#include <emscripten.h>

#include "platform/fonts.h"
#include "platform/images.h"

namespace myancal {
namespace {

// clang-format off
EM_JS(void, page_start, (int press, int release, int move, int back_down, int back_up), {
  myancalPage.start({press: press, release: release, move: move, backDown: back_down,
                     backUp: back_up, keys: {
                       Escape: {down: back_down, up: back_up},
                       Backspace: {down: back_down, up: back_up},
                       GoBack: {down: back_down, up: back_up},
                     }});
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
  page_start(InputEvent::kPress, InputEvent::kRelease, InputEvent::kMove, InputEvent::kBackDown,
             InputEvent::kBackUp);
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
  for (std::size_t i = 0; i + 2 < buffer_.size(); i += 3) {
    out.push_back({static_cast<InputEvent::Kind>(static_cast<int>(buffer_[i])), buffer_[i + 1],
                   buffer_[i + 2]});
  }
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
