#include "platform/sdl/user_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace myancal {
namespace {

namespace fs = std::filesystem;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string home_folder() {
  std::string home = env("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  return home;
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// The line XDG_DOWNLOAD_DIR="$HOME/Downloads" of user-dirs.dirs; a path is absolute or
// starts with $HOME.
std::string download_folder_from_user_dirs(const std::string& home) {
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kKey, 0) != 0) continue;
    const auto end = line.find('"', kKey.size());
    if (end == std::string::npos) return "";
    std::string value = line.substr(kKey.size(), end - kKey.size());
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value.empty() || value[0] != '/' ? "" : value;
  }
  return "";
}

std::string variant(std::string_view name, int n) {
  if (n == 1) return std::string(name);
  const auto dot = name.rfind('.');
  const std::string_view stem =
      dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string_view ext = stem.size() == name.size() ? "" : name.substr(dot);
  return std::string(stem) + "-" + std::to_string(n) + std::string(ext);
}

}  // namespace

std::string download_folder() {
  const std::string home = home_folder();
  if (const std::string from_env = env("XDG_DOWNLOAD_DIR"); is_folder(from_env)) return from_env;
  if (!home.empty()) {
    if (const std::string from_file = download_folder_from_user_dirs(home); is_folder(from_file)) {
      return from_file;
    }
  }
  return is_folder(home) ? home : "";
}

std::optional<std::string> write_new_file(const std::string& folder, std::string_view name,
                                          std::string_view bytes, std::string& error) {
  if (name.empty() || name.find('/') != std::string_view::npos) {
    error = "not a file name: '" + std::string(name) + "'";
    return std::nullopt;
  }
  for (int n = 1; n <= 999; ++n) {
    const std::string path = folder + "/" + variant(name, n);
    // O_EXCL: an existing file, or one made meanwhile, is never opened, let alone replaced.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = "cannot write " + path + ": " + std::strerror(errno);
      return std::nullopt;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t w = write(fd, bytes.data() + done, bytes.size() - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        close(fd);
        unlink(path.c_str());
        return std::nullopt;
      }
      done += static_cast<std::size_t>(w);
    }
    if (close(fd) != 0) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      unlink(path.c_str());
      return std::nullopt;
    }
    return path;
  }
  error = "no free name for " + std::string(name) + " in " + folder;
  return std::nullopt;
}

std::string file_url(std::string_view path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace myancal
