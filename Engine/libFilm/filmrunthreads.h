#ifndef FILMRUNTHREADS_H
#define FILMRUNTHREADS_H

struct FilmRunPlan;

// Runs a prepared film run on as many threads as the plan has scratch sets, this thread being
// one of them. The rows are handed out in small chunks as the threads ask, so a core that is
// slower (or busy with something else) holds up no more than a chunk. When no thread can be
// had, this thread runs what is left itself.
void runFilmOnThreads(const FilmRunPlan &plan);

#endif // FILMRUNTHREADS_H
