// The global allocator on malloc, refusing other threads while asked to. It is a file of its own
// so that no caller sees through it to the malloc and free inside.
#include "tests/refusing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<bool> refusing{false};
std::thread::id allowed_thread;

}  // namespace

namespace sudoku {

void refuse_other_threads() {
  allowed_thread = std::this_thread::get_id();
  refusing = true;
}

void allow_all_threads() { refusing = false; }

}  // namespace sudoku

void* operator new(std::size_t size) {
  if (refusing.load() && std::this_thread::get_id() != allowed_thread) throw std::bad_alloc();
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
