#pragma once

#include <optional>
#include <string>

namespace myancal::web_storage {

// The page's localStorage. A browser may refuse it (a private window, storage switched off,
// a full quota): a read it refuses is nothing stored, a write it refuses is false, and
// neither stops the page.
std::optional<std::string> get(const char* key);
bool set(const char* key, const std::string& value);

}  // namespace myancal::web_storage
