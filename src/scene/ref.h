#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace toyroom::scene {

// Ends the handler that is running: the dispatcher catches what this throws around every
// handler call, and what the handler did before stays done. Scripts never call it themselves;
// the checked accessors below and the object's part accessors do. `why` names what was
// missing, for the one trace line the dispatcher writes.
[[noreturn]] void StopHandler(std::string why);

// A configured reference that the scene fills. Reading an empty one ends the handler.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {}  // NOLINT: plain assignment from the loader and tests

  T& operator*() const { return Get(); }
  T* operator->() const { return &Get(); }
  T& Get() const {
    if (target_ == nullptr) {
      StopHandler(name_ == nullptr ? "an empty reference"
                                   : "the reference \"" + std::string(name_) + "\" is empty");
    }
    return *target_;
  }
  // Unchecked, for the platform: tools that list or dump fields.
  T* get() const { return target_; }
  // The content's name of the field, for the trace line of a handler it ends. `name` must
  // outlive the reference (the field descriptions' literals do).
  void SetName(const char* name) { name_ = name; }

 private:
  T* target_ = nullptr;
  const char* name_ = nullptr;
};

// An array of configured references, indexed from 0. An index beyond the end or an empty
// entry ends the handler.
template <class T>
class RefArray {
 public:
  RefArray() = default;
  RefArray(std::vector<T*> entries) : entries_(std::move(entries)) {}  // NOLINT

  T& operator[](std::size_t index) const {
    if (index >= entries_.size() || entries_[index] == nullptr) {
      const std::string array = name_ == nullptr ? "an array" : "\"" + std::string(name_) + "\"";
      StopHandler(index >= entries_.size()
                      ? array + " has no entry " + std::to_string(index) + " (it has " +
                            std::to_string(entries_.size()) + ")"
                      : "entry " + std::to_string(index) + " of " + array + " is empty");
    }
    return *entries_[index];
  }
  std::size_t size() const { return entries_.size(); }
  const std::vector<T*>& entries() const { return entries_; }
  // As Ref::SetName.
  void SetName(const char* name) { name_ = name; }

 private:
  std::vector<T*> entries_;
  const char* name_ = nullptr;
};

}  // namespace toyroom::scene
