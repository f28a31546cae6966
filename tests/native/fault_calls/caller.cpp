// Which loaded object a call comes from, decided by address ranges that are
// learnt once per object: libpython calls its own exported functions through
// the interposer too, and those must pass through cheaply. The interpreter
// never unloads an extension module, so a learnt range stays true.
#include "fault_calls.hpp"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <link.h>
#include <mutex>

namespace fault_calls {
namespace {

struct Range {
    std::uintptr_t begin, end;
    bool lesson;
};

constexpr int kMaxRanges = 512;
Range ranges[kMaxRanges];
std::atomic<int> range_count{0};
std::mutex learning;

// hand<digits>.so, or the tests' own step_lines.so, whose steps'
// calls test_host_faults fails
bool lesson_file(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    if (std::strcmp(name, "step_lines.so") == 0) return true;
    if (std::strncmp(name, "hand", 4) != 0) return false;
    const char* p = name + 4;
    if (*p < '0' || *p > '9') return false;
    while (*p >= '0' && *p <= '9') ++p;
    return std::strcmp(p, ".so") == 0;
}

struct Search {
    std::uintptr_t address;
    Range found;
    bool hit;
};

int find_object(dl_phdr_info* info, std::size_t, void* data) {
    auto* search = static_cast<Search*>(data);
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        if (begin < low) low = begin;
        if (begin + segment.p_memsz > high) high = begin + segment.p_memsz;
    }
    if (search->address < low || search->address >= high) return 0;
    search->found = {low, high, info->dlpi_name && lesson_file(info->dlpi_name)};
    search->hit = true;
    return 1;
}

bool learn(std::uintptr_t address) {
    std::lock_guard<std::mutex> lock(learning);
    int count = range_count.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i)
        if (address >= ranges[i].begin && address < ranges[i].end) return ranges[i].lesson;
    Search search{address, {}, false};
    dl_iterate_phdr(find_object, &search);
    if (!search.hit) return false;
    // A full table only costs speed: the object is searched again next time.
    if (count < kMaxRanges) {
        ranges[count] = search.found;
        range_count.store(count + 1, std::memory_order_release);
    }
    return search.found.lesson;
}

}  // namespace

bool from_lesson(const void* caller) {
    auto address = reinterpret_cast<std::uintptr_t>(caller);
    int count = range_count.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i)
        if (address >= ranges[i].begin && address < ranges[i].end) return ranges[i].lesson;
    return learn(address);
}

}  // namespace fault_calls
