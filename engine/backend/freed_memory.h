#pragma once

namespace engine {

/// Hands the memory the allocator keeps from freed blocks back to the
/// system, where the platform allows it (the desktop's C library keeps the
/// pages of a scene's freed pictures otherwise; a browser's memory never
/// shrinks).
void returnFreedMemory();

}  // namespace engine
