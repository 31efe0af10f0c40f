#include "platform/heap.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KPT_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KPT_SANITIZED_HEAP
#endif
#endif

#ifdef KPT_SANITIZED_HEAP

// The sanitizer needs new and delete for itself, and keeps the count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {
std::size_t AllocatedBytes() { return __sanitizer_get_current_allocated_bytes(); }
}  // namespace

#else

// The C library's own statistics walk every free block, which is too slow to ask for each widget. So new and delete
// keep count; their array and non-throwing forms pass through these.
namespace {
constinit std::atomic<std::size_t> allocatedBytes{0};
std::size_t AllocatedBytes() { return allocatedBytes.load(std::memory_order_relaxed); }
}  // namespace

void* operator new(std::size_t size) {
  while (true) {
    if (void* block = std::malloc(std::max<std::size_t>(size, 1))) {
      allocatedBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
      return block;
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  allocatedBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

#endif

namespace kpt::platform {
namespace {

constexpr std::uint64_t LargestFigure = std::numeric_limits<std::uint32_t>::max();

std::uint64_t Remainder(std::uint64_t whole, std::uint64_t used) { return whole - std::min(whole, used); }

std::uint64_t Headroom() {
  const std::uint64_t pageSize = sysconf(_SC_PAGESIZE);
  std::uint64_t mappedPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages;
  rlimit addressSpace{.rlim_cur = RLIM_INFINITY};
  getrlimit(RLIMIT_AS, &addressSpace);
  const std::uint64_t memory = sysconf(_SC_PHYS_PAGES) * pageSize;
  return std::min({LargestFigure, memory, Remainder(addressSpace.rlim_cur, mappedPages * pageSize)});
}

}  // namespace

HeapGauge::HeapGauge() : capacity_(Headroom()) { capacity_ += AllocatedBytes(); }

std::uint32_t HeapGauge::Free() const { return std::min(LargestFigure, Remainder(capacity_, AllocatedBytes())); }

}  // namespace kpt::platform
