#include "platform/machine/graphics_device/zeroed_bytes.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {

// calloc hands out a large block as fresh pages the system fills with zeros when
// they are first touched, without writing them itself.
std::uint8_t* ZeroedBlock(std::size_t size) {
  void* block = std::calloc(size == 0 ? 1 : size, 1);
  if (block == nullptr) throw std::bad_alloc();
  return static_cast<std::uint8_t*>(block);
}

}  // namespace

ZeroedBytes::ZeroedBytes(std::size_t size) : bytes_(ZeroedBlock(size)), size_(size) {}

ZeroedBytes::ZeroedBytes(const ZeroedBytes& other) : bytes_(ZeroedBlock(other.size_)), size_(other.size_) {
  if (other.written_) {
    std::memcpy(bytes_, other.bytes_, size_);
    written_ = true;
  }
}

ZeroedBytes& ZeroedBytes::operator=(const ZeroedBytes& other) {
  if (this == &other) return *this;
  if (size_ != other.size_) {
    std::uint8_t* fresh = ZeroedBlock(other.size_);
    std::free(bytes_);
    bytes_ = fresh;
    size_ = other.size_;
    written_ = false;
  }
  if (other.written_) {
    std::memcpy(bytes_, other.bytes_, size_);
    written_ = true;
  } else {
    Clear();
  }
  return *this;
}

ZeroedBytes::~ZeroedBytes() { std::free(bytes_); }

void ZeroedBytes::Clear() {
  if (written_) std::memset(bytes_, 0, size_);
  written_ = false;
}

}  // namespace platform
