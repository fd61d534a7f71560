// Table memory; see table.h.
#include "converter/table.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace converter {

#if defined(__linux__)

namespace {
// Below this, a table is left to the heap: huge pages are 2 MB.
constexpr std::size_t MAPPED_FROM = std::size_t{4} << 20;
}  // namespace

void* allocate_table(std::size_t bytes) {
  if (bytes < MAPPED_FROM) return ::operator new(bytes);
  void* table = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (table == MAP_FAILED) throw std::bad_alloc();
  // A request: where the system keeps huge pages off, nothing changes.
  madvise(table, bytes, MADV_HUGEPAGE);
  return table;
}

void release_table(void* table, std::size_t bytes) {
  if (bytes < MAPPED_FROM) {
    ::operator delete(table);
  } else {
    munmap(table, bytes);
  }
}

#else

void* allocate_table(std::size_t bytes) { return ::operator new(bytes); }
void release_table(void* table, std::size_t) { ::operator delete(table); }

#endif

}  // namespace converter
