#include "platform/assets.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/fonts.h"
#include "platform/images.h"

#ifndef MYANCAL_SOURCE_ASSETS_DIR
#define MYANCAL_SOURCE_ASSETS_DIR ""
#endif
#ifndef MYANCAL_INSTALL_ASSETS_DIR
#define MYANCAL_INSTALL_ASSETS_DIR ""
#endif

namespace myancal {
namespace {

namespace fs = std::filesystem;

constexpr const char* kZawgyi = "/usr/share/fonts/truetype/mm/ZawgyiOne2008.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

fs::path executable_dir(const char* argv0) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
  return fs::absolute(fs::path(argv0 ? argv0 : ""), ec).parent_path();
}

bool holds_images(const fs::path& dir) {
  std::error_code ec;
  for (const ImageInfo& info : kImages) {
    if (!fs::is_regular_file(dir / info.file, ec)) return false;
  }
  return true;
}

}  // namespace

std::optional<AssetPaths> find_assets(const char* argv0, std::string& error) {
  const fs::path exe = executable_dir(argv0);
  const fs::path candidates[] = {exe / "assets", exe.parent_path() / "share/myancal/assets",
                                 fs::path(MYANCAL_INSTALL_ASSETS_DIR),
                                 fs::path(MYANCAL_SOURCE_ASSETS_DIR)};
  AssetPaths paths;
  for (const fs::path& dir : candidates) {
    if (!dir.empty() && holds_images(dir)) {
      paths.images_dir = dir.string();
      break;
    }
  }
  if (paths.images_dir.empty()) {
    // Name the first image that is missing from the nearest place.
    const fs::path dir = exe / "assets";
    for (const ImageInfo& info : kImages) {
      std::error_code ec;
      if (!fs::is_regular_file(dir / info.file, ec)) {
        error = "missing image " + (dir / info.file).string() +
                " (reinstall myancal: its assets come with the program)";
        return std::nullopt;
      }
    }
  }
  for (std::size_t i = 0; i < kFontFaces.size(); ++i) {
    const FontFace& face = kFontFaces[i];
    paths.fonts[i] = face.zawgyi ? FontFile{kZawgyi, face.size, true, "fonts-myanmar"}
                                 : FontFile{kDejaVuBold, face.size, false, "fonts-dejavu-core"};
  }
  for (const FontFile& f : paths.fonts) {
    if (access(f.path.c_str(), R_OK) != 0) {
      error = "missing font " + f.path + " (install the Debian package " + f.package + ")";
      return std::nullopt;
    }
  }
  return paths;
}

}  // namespace myancal
