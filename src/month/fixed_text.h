#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace myancal {

// A text built in place, so the per-frame update never touches the heap.
// Appends beyond the capacity are cut off at a character boundary (texts are UTF-8);
// capacities are sized for the longest text.
template <std::size_t N>
class FixedText {
 public:
  void clear() { size_ = 0; }

  FixedText& append(std::string_view s) {
    std::size_t n = s.size() < N - size_ ? s.size() : N - size_;
    if (n < s.size()) {
      while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    }
    for (std::size_t i = 0; i < n; ++i) buf_[size_ + i] = s[i];
    size_ += n;
    return *this;
  }

  // Plain decimal, a minus sign for negative numbers, no leading zeros.
  FixedText& append_number(long long v) {
    char digits[24];
    std::size_t n = 0;
    unsigned long long u =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      digits[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (v < 0) digits[n++] = '-';
    while (n > 0 && size_ < N) buf_[size_++] = digits[--n];
    return *this;
  }

  std::string_view view() const { return {buf_.data(), size_}; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<char, N> buf_{};
  std::size_t size_ = 0;
};

}  // namespace myancal
