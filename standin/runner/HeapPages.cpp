#include "runner/HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// How much further than it must the heap grows each time.
constexpr int kGrowth = 64 << 20;

constexpr uintptr_t kPage = 4096;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

}  // namespace

HeapPages::HeapPages() {
    mallopt(M_TOP_PAD, kGrowth);
    advised_ = HeapEnd();
}

void HeapPages::Follow() {
    const uintptr_t end = HeapEnd();
    if (end <= advised_) return;
    const uintptr_t from = advised_ & ~(kPage - 1);
    // Without huge pages the advice fails, and the heap stays as it is.
    madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    advised_ = end;
}
