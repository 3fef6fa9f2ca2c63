/*
 * Starts one thread per band from 1 upward and runs band 0 on the calling thread. If starting a
 * thread throws, the remaining bands run inline. Every started thread is joined before returning.
 */
#include "filmbands.h"

#include "filmrun.h"

#include <thread>
#include <vector>

void runFilmBands(const FilmRunPlan &plan)
{
    std::vector<std::thread> helpers;
    int band = 1;
    try {
        for (; band < plan.bandCount; ++band)
            helpers.emplace_back(film_run_band, &plan, band);
    } catch (...) {
        for (; band < plan.bandCount; ++band)
            film_run_band(&plan, band);
    }
    // Band 0 runs only after every helper has been started, so the helpers work alongside it.
    film_run_band(&plan, 0);
    for (std::thread &helper : helpers)
        helper.join();
}
