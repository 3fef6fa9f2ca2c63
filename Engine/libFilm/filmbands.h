#ifndef FILMBANDS_H
#define FILMBANDS_H

struct FilmRunPlan;

// Runs every band of a prepared film run, one thread per band, this thread taking the first.
// When no thread can be had, this thread runs the remaining bands itself.
void runFilmBands(const FilmRunPlan &plan);

#endif // FILMBANDS_H
