#include "bench/figures.h"
#include "platform/freed_memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zv::bench {
namespace {

thread_local long allocations = 0;
thread_local long news = 0;
std::map<std::string, double> figures;

} // namespace

void report_figure(const std::string& name, double value) {
    figures[name] = value;
}

long allocation_count() {
    return allocations;
}

long new_count() {
    return news;
}

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

} // namespace zv::bench

// These stand in for the C library's functions in the whole process, libraries included.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++zv::bench::allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++zv::bench::allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++zv::bench::allocations;
    return __libc_realloc(block, size);
}

} // extern "C"

void* operator new(std::size_t size) {
    ++zv::bench::news;
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) {
        std::abort();
    }
    return block;
}

// Kept out of line, or the compiler takes `new` and `free` for a mismatched pair.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

int main(int argc, char** argv) {
    // The game starts so, and its frames are measured as it runs them.
    zv::keep_little_freed_memory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, value] : zv::bench::figures) {
        std::printf("%s %.3f\n", name.c_str(), value);
    }
    return EXIT_SUCCESS;
}
