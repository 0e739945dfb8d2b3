#include "drivers/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <utility>

#include "drivers/output_file.h"

namespace myancal {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Printable ASCII and tabs only: what a message may quote as it is.
bool plain(std::string_view s) {
  for (const char c : s) {
    if ((c < ' ' || c > '~') && c != '\t') return false;
  }
  return true;
}

// A user's text in a message, cut short: a line of the file may be 4 KiB.
std::string quoted(std::string_view s) {
  constexpr std::size_t kShown = 24;
  return "'" + std::string(s.substr(0, kShown)) + (s.size() > kShown ? "...'" : "'");
}

std::string cannot_read(const std::string& path, std::string_view why) {
  return "myancal: cannot read the settings in '" + path + "': " + std::string(why) +
         "; using the defaults";
}

}  // namespace

std::optional<UserSettings> parse_settings(std::string_view text, std::string& reason) {
  if (text.size() > kMaxSettingsBytes) {
    reason = "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    return std::nullopt;
  }
  UserSettings s;
  bool lang_seen = false;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string at = "line " + std::to_string(number) + ": ";
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;  // a comment may be in any script
    if (!plain(line)) {
      reason = at + "not plain text";
      return std::nullopt;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      reason = at + "not KEY=VALUE: " + quoted(line);
      return std::nullopt;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key != "lang") {
      reason = at + "unknown setting " + quoted(key);
      return std::nullopt;
    }
    if (lang_seen) {
      reason = at + "lang is set twice";
      return std::nullopt;
    }
    lang_seen = true;
    const std::optional<Lang> lang = parse_lang(value);
    if (!lang) {
      reason = at + "lang must be my or en, not " + quoted(value);
      return std::nullopt;
    }
    s.lang = *lang;
  }
  return s;
}

std::string settings_text(const UserSettings& s) {
  return "lang=" + std::string(lang_code(s.lang)) + "\n";
}

std::string user_config_folder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/myancal";
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') return "";
  return std::string(home) + "/.config/myancal";
}

std::string user_settings_path() {
  const std::string folder = user_config_folder();
  return folder.empty() ? "" : folder + "/settings";
}

UserSettings load_settings(const std::string& path, std::string& problem) {
  problem.clear();
  // Not waiting for a FIFO's writer; a device or a folder is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) problem = cannot_read(path, std::strerror(errno));
    return {};
  }
  struct stat st {};
  std::string text;
  std::string why;
  if (fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
  } else {
    // One byte past the bound tells a file that is, or grew, too large.
    text.resize(kMaxSettingsBytes + 1);
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t r = ::read(fd, text.data() + done, text.size() - done);
      if (r == 0) break;
      if (r < 0) {
        if (errno == EINTR) continue;
        why = std::strerror(errno);
        break;
      }
      done += static_cast<std::size_t>(r);
    }
    text.resize(done);
  }
  ::close(fd);
  if (!why.empty()) {
    problem = cannot_read(path, why);
    return {};
  }
  std::string reason;
  const std::optional<UserSettings> s = parse_settings(text, reason);
  if (!s) {
    problem = "myancal: ignoring the settings in '" + path + "': " + reason +
              "; using the defaults until a setting is changed";
    return {};
  }
  return *s;
}

bool save_settings(const std::string& path, const UserSettings& s, std::string& error) {
  // Each missing folder on the way, private to the user as the XDG rules ask.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      error = cannot_write(path, errno);
      return false;
    }
  }
  OutputFile out;
  if (!out.open(path, error)) return false;
  out.write(settings_text(s));
  return out.commit(error);
}

KeptSettings::KeptSettings(std::string path, std::ostream& err)
    : path_(std::move(path)), err_(err) {
  if (path_.empty()) return;
  std::string problem;
  settings_ = load_settings(path_, problem);
  if (!problem.empty()) err_ << problem << '\n';
}

void KeptSettings::choose_lang(Lang lang) {
  settings_.lang = lang;
  if (path_.empty()) return;
  std::string error;
  if (!save_settings(path_, settings_, error)) {
    err_ << "myancal: the language is not kept for the next run: " << error << '\n';
  }
}

}  // namespace myancal
