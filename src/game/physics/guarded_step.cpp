#include "game/physics/guarded_step.h"

#include <ode/ode.h>

#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <memory>
#include <vector>

namespace zv {
namespace {

constexpr unsigned reserved_bytes = 1U << 20;

// The solver's working memory is ours, so that a step that is left halfway loses none of it.
std::vector<std::unique_ptr<std::byte[]>> working_memory;

// Shared by all worlds, and kept until the process ends.
dThreadingImplementationID job_queue = nullptr;

std::jmp_buf failed_step;

void* allocate_block(std::size_t size) {
    return working_memory.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
}

void* keep_block(void* block, std::size_t /*size*/, std::size_t /*smaller_size*/) {
    return block;
}

void free_block(void* block, std::size_t /*size*/) {
    std::erase_if(working_memory, [block](const auto& owned) { return owned.get() == block; });
}

void use_job_queue(dWorldID stepped) {
    if (job_queue == nullptr) {
        job_queue = dThreadingAllocateSelfThreadedImplementation();
    }
    dWorldSetStepThreadingImplementation(stepped, dThreadingImplementationGetFunctions(job_queue), job_queue);
}

// ODE will not free a queue whose jobs never finished, so its few kilobytes are given up.
void recover(dWorldID stepped) {
    job_queue = nullptr;
    use_job_queue(stepped);
    dWorldCleanupWorkingMemory(stepped);
    working_memory.clear();
}

// ODE aborts when its handler returns.
[[noreturn]] void leave_step(int /*code*/, const char* /*format*/, va_list /*arguments*/) {
    std::longjmp(failed_step, 1);
}

} // namespace

void prepare_guarded_steps(dWorldID stepped) {
    const dWorldStepMemoryFunctionsInfo memory{sizeof memory, allocate_block, keep_block, free_block};
    dWorldSetStepMemoryManager(stepped, &memory);
    const dWorldStepReserveInfo reserve{sizeof reserve, dWORLDSTEP_RESERVEFACTOR_DEFAULT, reserved_bytes};
    dWorldSetStepMemoryReservationPolicy(stepped, &reserve);
    use_job_queue(stepped);
}

bool guarded_step(dWorldID stepped, double seconds) {
    if (setjmp(failed_step) != 0) {
        dSetDebugHandler(nullptr);
        recover(stepped);
        return false;
    }
    dSetDebugHandler(leave_step);
    const bool done = dWorldStep(stepped, seconds) != 0;
    dSetDebugHandler(nullptr);
    return done;
}

} // namespace zv
