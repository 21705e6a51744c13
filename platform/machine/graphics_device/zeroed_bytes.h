// A fixed number of bytes, all zero to begin with, whose memory the system supplies
// only where it is first touched: a graphics screen that is cleared but not yet drawn
// on costs a program's start-up nothing.  Clearing it again is free while nothing was
// written since; every writable access counts as a write.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class ZeroedBytes {
 public:
  explicit ZeroedBytes(std::size_t size);
  ZeroedBytes(const ZeroedBytes& other);
  ZeroedBytes& operator=(const ZeroedBytes& other);
  ~ZeroedBytes();

  std::size_t size() const { return size_; }
  std::uint8_t* data() {
    written_ = true;
    return bytes_;
  }
  const std::uint8_t* data() const { return bytes_; }
  std::uint8_t& operator[](std::size_t i) {
    written_ = true;
    return bytes_[i];
  }
  const std::uint8_t& operator[](std::size_t i) const { return bytes_[i]; }

  // True when no byte can have been written since the start or the last Clear: every
  // byte is zero, and reading them is not needed to know it.
  bool AllZero() const { return !written_; }
  // Every byte zero again.
  void Clear();

 private:
  std::uint8_t* bytes_;
  std::size_t size_;
  bool written_ = false;
};

}  // namespace platform
