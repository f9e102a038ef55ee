#pragma once

#include <malloc.h>

namespace ferlo::testing {

// While it lives, the memory the allocator hands out (but through calloc)
// comes filled with a byte of no meaning, as memory used before holds what
// was left in it: what a reader leaves unset shows. Under the address
// sanitizer its own allocator fills new blocks so.
class DirtyAllocations {
public:
    DirtyAllocations() { mallopt(M_PERTURB, 0x5A); }
    ~DirtyAllocations() { mallopt(M_PERTURB, 0); }
    DirtyAllocations(const DirtyAllocations&) = delete;
    DirtyAllocations& operator=(const DirtyAllocations&) = delete;
};

}  // namespace ferlo::testing
