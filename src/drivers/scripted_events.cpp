#include "drivers/scripted_events.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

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
      e.input = {first ? InputEvent::kBackDown : InputEvent::kBackUp};
    } else {
      e.input = {first ? InputEvent::kNetworkOn : InputEvent::kNetworkOff};
    }
    return true;
  }
  if (verb == "key") {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"right", Key::right}, {"left", Key::left},          {"down", Key::down},
        {"up", Key::up},       {"pagedown", Key::page_down}, {"pageup", Key::page_up},
        {"home", Key::home}};
    for (const auto& [name, key] : kKeys) {
      if (w.size() == 3 && w[2] == name) {
        e.input = {InputEvent::kKey, 0, 0, key};
        return true;
      }
    }
    why = "key takes right, left, down, up, pagedown, pageup or home";
    return false;
  }
  if (verb == "wheel") {
    int steps = 0;
    if (w.size() != 3 || !number(w[2], steps) || steps == 0) {
      why = "wheel takes a whole number of notches, toward the user positive";
      return false;
    }
    e.input = {InputEvent::kWheel, 0, 0, Key::right, steps};
    return true;
  }
  if (verb == "cancel" && w.size() == 2) {
    e.input = {InputEvent::kCancel};
    return true;
  }
  if ((verb == "dialog-close" || verb == "ad-close") && w.size() == 2) {
    e.input = {verb == "dialog-close" ? InputEvent::kDialogClose : InputEvent::kAdClose};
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
    ScriptedEvent e;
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
