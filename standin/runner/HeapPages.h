#pragma once

#include <cstdint>

/// Lets a long run's heap grow in large steps and asks the system to back what it grows by with huge pages, where the
/// system offers them: the kernel then clears and maps 2 MiB at a time, rather than stopping at each page of 4 KiB
/// that new items take first. Under the sanitizers, whose allocator keeps no such heap, it changes nothing.
class HeapPages {
public:
    HeapPages();

    /// Asks for huge pages for what the heap has grown by since the last call. Cheap when it has not grown.
    void Follow();

private:
    uintptr_t advised_;  ///< The end of the heap, as far as it has been asked for.
};
