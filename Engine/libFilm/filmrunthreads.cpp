#include "filmrunthreads.h"

#include "filmrun.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Small enough to balance the cores, large enough that restarting the noise zoom's row cache
// at each chunk costs nothing worth measuring.
constexpr int CHUNKS_PER_THREAD = 8;
constexpr int MIN_CHUNK_ROWS = 16;

struct ChunkQueue
{
    int height;
    int chunkRows;
    std::atomic<int> next { 0 };
};

void runChunks(const FilmRunPlan *plan, int scratch, ChunkQueue *queue)
{
    for (;;) {
        const int begin = queue->next.fetch_add(queue->chunkRows);
        if (begin >= queue->height)
            return;
        const int end = begin + queue->chunkRows < queue->height ? begin + queue->chunkRows
                                                                 : queue->height;
        film_run_rows(plan, scratch, begin, end);
    }
}

} // namespace

void runFilmOnThreads(const FilmRunPlan &plan)
{
    ChunkQueue queue;
    queue.height = plan.ctx->height;
    const int chunk = queue.height / (plan.scratchCount * CHUNKS_PER_THREAD);
    queue.chunkRows = chunk > MIN_CHUNK_ROWS ? chunk : MIN_CHUNK_ROWS;

    std::vector<std::thread> helpers;
    try {
        for (int scratch = 1; scratch < plan.scratchCount; ++scratch)
            helpers.emplace_back(runChunks, &plan, scratch, &queue);
    } catch (...) {
        // No further thread to be had: this one takes whatever the others do not.
    }
    runChunks(&plan, 0, &queue);
    for (std::thread &helper : helpers)
        helper.join();
}
