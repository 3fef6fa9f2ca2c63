#ifndef FILMSTORELOADER_H
#define FILMSTORELOADER_H

#include <shared_mutex>

// Loads the embedded film data into the process-wide store. Returns 0, -1 when the resource
// is missing or not of the file's size (a copy held before is kept), -2 without memory.
int loadFilmStore();

// Engines are built on any thread (one per picture, one per thread of the film previews), and
// each construction reloads the store: loading takes this lock for writing, copying a table out
// of the store for reading. A standard lock, which the thread sanitizer sees.
std::shared_mutex &filmStoreLock();

#endif // FILMSTORELOADER_H
