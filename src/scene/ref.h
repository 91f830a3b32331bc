#pragma once

#include <cstddef>
#include <vector>

namespace toyroom::scene {

// Thrown to end the handler that is running. The dispatcher catches it around every handler
// call; what the handler did before stays done, and the next event is handled normally.
// Scripts never throw it themselves; the checked accessors below and the object's part
// accessors do.
struct HandlerStopped {};

[[noreturn]] void StopHandler();

// A configured reference that the scene fills. Reading an empty one ends the handler.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {}  // NOLINT: plain assignment from the loader and tests

  T& operator*() const { return Get(); }
  T* operator->() const { return &Get(); }
  T& Get() const {
    if (target_ == nullptr) StopHandler();
    return *target_;
  }
  // Unchecked, for the platform: tools that list or dump fields.
  T* get() const { return target_; }

 private:
  T* target_ = nullptr;
};

// An array of configured references, indexed from 0. An index beyond the end or an empty
// entry ends the handler.
template <class T>
class RefArray {
 public:
  RefArray() = default;
  RefArray(std::vector<T*> entries) : entries_(std::move(entries)) {}  // NOLINT

  T& operator[](std::size_t index) const {
    if (index >= entries_.size() || entries_[index] == nullptr) StopHandler();
    return *entries_[index];
  }
  std::size_t size() const { return entries_.size(); }
  const std::vector<T*>& entries() const { return entries_; }

 private:
  std::vector<T*> entries_;
};

}  // namespace toyroom::scene
