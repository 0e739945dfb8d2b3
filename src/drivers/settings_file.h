#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "month/language.h"

namespace myancal {

// What the user chose on the desktop and keeps across runs. A setting the file does not name
// keeps its default.
struct UserSettings {
  Lang lang = Lang::my;

  friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

// One setting a line, `key=value` (`lang=my` or `lang=en`); blanks around either, blank lines,
// `#` comment lines and CRLF line ends are fine. Anything else, a key given twice or a file
// over this size is damage.
inline constexpr std::size_t kMaxSettingsBytes = 4096;

// The settings a file's text holds, or none with the first damage in `reason`, such as
// "line 2: unknown setting 'colour'"; a text that names nothing is all defaults.
std::optional<UserSettings> parse_settings(std::string_view text, std::string& reason);

// The text parse_settings reads back as `s`.
std::string settings_text(const UserSettings& s);

// The app's own folder of the user's configuration: $XDG_CONFIG_HOME/myancal (an absolute
// XDG_CONFIG_HOME only), else ~/.config/myancal; empty when the home folder is unknown too.
std::string user_config_folder();

// $XDG_CONFIG_HOME/myancal/settings, or empty as above.
std::string user_settings_path();

// The settings in the file at `path`; no file is the defaults and no problem. A damaged or
// unreadable file (not a regular file, too large, unreadable, bad text) gives the defaults
// and, in `problem`, one line for stderr that names the file and the damage.
UserSettings load_settings(const std::string& path, std::string& problem);

// Writes `s` to `path` whole or not at all (a temporary file renamed over it), creating its
// folders (0700) first. False with "cannot write 'PATH': REASON" in `error`.
bool save_settings(const std::string& path, const UserSettings& s, std::string& error);

// The window's settings: read once at the start, written only when the user changes one.
class KeptSettings {
 public:
  // Loads `path` (empty: nowhere to keep them, the defaults); a damaged file is named on `err`
  // in one line and left as it is.
  KeptSettings(std::string path, std::ostream& err);

  const UserSettings& settings() const { return settings_; }
  // The user chose `lang`: the file is rewritten with it; a failure is one line on `err`.
  void choose_lang(Lang lang);

 private:
  std::string path_;
  std::ostream& err_;
  UserSettings settings_;
};

}  // namespace myancal
