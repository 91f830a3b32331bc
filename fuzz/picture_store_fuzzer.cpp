// Fuzz target: a stored picture file as the picture store reads it, whatever a damaged disk or
// another program left under the key. Each execution stays cheap: a claimed size is checked
// against the file's own before anything is allocated for it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/picture_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  toyroom::app::StoredPictureFault(std::string(reinterpret_cast<const char*>(data), size),
                                   "0123456789abcdef-100-24x16");
  return 0;
}
