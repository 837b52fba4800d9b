// Asks the runner's heap to back what it takes from the system with huge pages, where the system offers them: the
// kernel then clears and maps 2 MiB at a time, rather than stopping at each page of 4 KiB that new items take first.
// Under the sanitizers, whose allocator keeps a heap of its own, the runner asks nothing.
#ifdef RUNNER_HEAP_MIMALLOC

#include <mimalloc.h>

namespace {

void AskForHugePages(int, char**, char**) {
    // Without huge pages the advice fails, and the heap takes pages of the usual size.
    mi_option_enable(mi_option_large_os_pages);
}

// The heap reads its options when it starts, which is before any constructor of the program or of its libraries runs.
[[gnu::section(".preinit_array"), gnu::used]] void (*const kAskForHugePages)(int, char**, char**) = AskForHugePages;

}  // namespace

#endif
