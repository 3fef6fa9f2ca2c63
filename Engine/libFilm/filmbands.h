#ifndef FILMBANDS_H
#define FILMBANDS_H

struct FilmRunPlan;

// Runs a prepared film run on one thread per band, this thread being one of them. The rows are
// handed out in small chunks as the threads ask, so a core that is slower (or busy with
// something else) holds up no more than a chunk. When no thread can be had, this thread runs
// what is left itself.
void runFilmBands(const FilmRunPlan &plan);

#endif // FILMBANDS_H
