#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/canvas.h"

namespace myancal {

struct FontFile {
  std::string path;
  int size;
  bool zawgyi;          // shaped with HarfBuzz's Zawgyi script
  const char* package;  // the Debian package that provides it
};

struct AssetPaths {
  std::string images_dir;  // holds the PNG files of kImages
  std::array<FontFile, kFontCount> fonts;
};

// Finds the image folder next to the executable, in the installed share folder, or in the
// source tree; the fonts come from Debian's packages. Empty with a message on failure.
std::optional<AssetPaths> find_assets(const char* argv0, std::string& error);

}  // namespace myancal
