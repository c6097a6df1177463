/*
 * Asks glibc to release free heap pages, keeping no spare padding.
 */
#include <malloc.h>

#include "engine/backend/freed_memory.h"

namespace engine {

void returnFreedMemory() { malloc_trim(0); }

}  // namespace engine
