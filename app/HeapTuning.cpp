#include "app/HeapTuning.h"

#include <cstdlib>  // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wd::app {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting it also stops glibc from moving it: the size is what this says from now on.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace wd::app
