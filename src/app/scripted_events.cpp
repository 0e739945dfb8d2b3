#include "app/scripted_events.h"

#include <charconv>
#include <sstream>

namespace myancal {
namespace {

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

template <typename T>
bool number(const std::string& s, T& v) {
  const char* end = s.data() + s.size();
  const auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

bool parse_line(const std::vector<std::string>& w, ScriptedEvent& e, std::string& why) {
  if (!number(w[0], e.frame) || e.frame < 0 || e.frame >= kMaxScriptedFrames) {
    why = "the frame must be a whole number from 0 below " + std::to_string(kMaxScriptedFrames);
    return false;
  }
  if (w.size() < 2) {
    why = "no event after the frame";
    return false;
  }
  const std::string& verb = w[1];
  if (verb == "press" || verb == "move" || verb == "release" || verb == "right-click") {
    float x = 0, y = 0;
    if (w.size() != 4 || !number(w[2], x) || !number(w[3], y)) {
      why = verb + " takes X Y in canvas pixels";
      return false;
    }
    const InputEvent::Kind k = verb == "press"     ? InputEvent::kPress
                               : verb == "move"    ? InputEvent::kMove
                               : verb == "release" ? InputEvent::kRelease
                                                   : InputEvent::kRightClick;
    e.kind = ScriptedEvent::kPointer;
    e.input = {k, x, y};
    return true;
  }
  if (verb == "back" || verb == "network") {
    const bool first =
        verb == "back" ? (w.size() == 3 && w[2] == "down") : (w.size() == 3 && w[2] == "on");
    const bool second =
        verb == "back" ? (w.size() == 3 && w[2] == "up") : (w.size() == 3 && w[2] == "off");
    if (!first && !second) {
      why = verb == "back" ? "back takes down or up" : "network takes on or off";
      return false;
    }
    if (verb == "back") {
      e.kind = ScriptedEvent::kBack;
      e.input = {first ? InputEvent::kBackDown : InputEvent::kBackUp};
    } else {
      e.kind = ScriptedEvent::kNetwork;
      e.on = first;
    }
    return true;
  }
  if ((verb == "dialog-close" || verb == "ad-close") && w.size() == 2) {
    e.kind = verb == "dialog-close" ? ScriptedEvent::kDialogClose : ScriptedEvent::kAdClose;
    return true;
  }
  why = "unknown event '" + verb + "'";
  return false;
}

}  // namespace

bool parse_events(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  long last_frame = 0;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto w = words_of(line);
    if (w.empty()) continue;
    ScriptedEvent e{ScriptedEvent::kPointer};
    std::string why;
    if (!parse_line(w, e, why)) {
      error = "line " + std::to_string(n) + ": " + why;
      return false;
    }
    if (e.frame < last_frame) {
      error = "line " + std::to_string(n) + ": frames never decrease";
      return false;
    }
    last_frame = e.frame;
    out.push_back(e);
  }
  return true;
}

}  // namespace myancal
