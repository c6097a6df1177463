#include "engine/backend/freed_memory.h"

namespace engine {

// The page's memory only grows: what is freed stays for the next allocations.
void returnFreedMemory() {}

}  // namespace engine
