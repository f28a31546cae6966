// operator new, which the lesson modules call while they parse their record
// text: a failing one throws std::bad_alloc, as the real one does.
#include "fault_calls.hpp"

#include <new>

namespace {

using Allocate = void* (*)(std::size_t);

}  // namespace

__attribute__((visibility("default"))) void* operator new(std::size_t size) {
    static const auto real = fault_calls::next_definition<Allocate>("_Znwm");
    if (FAULT_HERE(operator new, fault_calls::Hint::of(static_cast<long>(size)))) throw std::bad_alloc();
    return real(size);
}

__attribute__((visibility("default"))) void* operator new[](std::size_t size) {
    static const auto real = fault_calls::next_definition<Allocate>("_Znam");
    if (FAULT_HERE(operator new[], fault_calls::Hint::of(static_cast<long>(size)))) throw std::bad_alloc();
    return real(size);
}
