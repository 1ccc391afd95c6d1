#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define BODELAB_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BODELAB_HEAP_FROM_ASAN 1
#endif
#endif

#if defined(BODELAB_HEAP_FROM_ASAN)
// From the sanitizer runtime (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace tests {

// Bytes the process holds on the heap right now: what a test of flat memory compares, rather
// than the time a run takes. Under AddressSanitizer its allocator counts; otherwise glibc does.
inline std::size_t liveHeapBytes() {
#if defined(BODELAB_HEAP_FROM_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

} // namespace tests
