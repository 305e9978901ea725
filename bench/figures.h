// The figures that the benchmark ends with, and what they are measured by.
#pragma once

#include <string>
#include <vector>

namespace zv::bench {

// Sets a figure, which is printed as "name value" after all benchmarks have run.
void report_figure(const std::string& name, double value);

// How often this thread has called malloc, calloc or realloc; `new` goes through them too.
long allocation_count();

// How often it has called `new`. The GL driver mallocs in every frame; our code allocates in no other way.
long new_count();

// The middle sample, which a busy machine disturbs less than the mean.
double median(std::vector<double> samples);

} // namespace zv::bench
