#pragma once

#include <string_view>
#include <vector>

#include "platform/draw_list.h"

namespace myancal {

// A draw list with lookups for tests. Text widths are the draw list's deterministic estimate
// unless a measurer is given.
class RecordingCanvas final : public DrawList {
 public:
  using DrawList::DrawList;

  std::vector<Call> texts_at(float x, float y) const;
  std::vector<Call> images_at(float x, float y) const;
  const Call* find_text(std::string_view text) const;
};

}  // namespace myancal
