// The tables of a record: points, triangles, the lists and the smoothing
// indexes, hundreds of megabytes for a mesh of millions of triangles, most of
// them reached at random. On Linux each large table asks for huge pages,
// which spare most of the address translations such access costs (a tenth
// of the time at ten million triangles); the system may refuse, and then it
// is plain memory, as it is elsewhere.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace converter {

// Memory for a table of `bytes`; throws std::bad_alloc.
void* allocate_table(std::size_t bytes);
void release_table(void* table, std::size_t bytes);

template <typename T>
struct TableAllocator {
  using value_type = T;
  TableAllocator() = default;
  template <typename U>
  TableAllocator(const TableAllocator<U>&) {}
  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(allocate_table(count * sizeof(T)));
  }
  void deallocate(T* table, std::size_t count) { release_table(table, count * sizeof(T)); }
  template <typename U>
  bool operator==(const TableAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using Table = std::vector<T, TableAllocator<T>>;

}  // namespace converter
