#pragma once

#include <string_view>
#include <vector>

namespace myancal {

// Every Zawgyi text the calendar file writes (holiday texts, month names, description words)
// and the omen face's and the header's, which the page reads to screen readers;
// sorted by their bytes, each once. The Unicode table is generated from exactly these.
std::vector<std::string_view> zawgyi_texts_for_unicode();

}  // namespace myancal
