#include "game/physics/guarded_step.h"

#include <ode/ode.h>

#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <memory>
#include <vector>

namespace zv {
namespace {

constexpr unsigned reserved_bytes = 16U << 20;

// The solver's working memory is ours, so that a step that is left halfway loses none of it.
std::vector<std::unique_ptr<std::byte[]>> working_memory;

// The last one is in use. The others hold jobs that will never finish, and so cannot be freed; like ODE
// itself, they stay to the very end of the process.
auto& job_queues = *new std::vector<dThreadingImplementationID>;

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
    dThreadingImplementationID queue = job_queues.back();
    dWorldSetStepThreadingImplementation(stepped, dThreadingImplementationGetFunctions(queue), queue);
}

void recover(dWorldID stepped) {
    job_queues.push_back(dThreadingAllocateSelfThreadedImplementation());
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
    if (job_queues.empty()) {
        job_queues.push_back(dThreadingAllocateSelfThreadedImplementation());
    }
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
