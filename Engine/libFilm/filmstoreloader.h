#ifndef FILMSTORELOADER_H
#define FILMSTORELOADER_H

class QReadWriteLock;

// Loads the embedded film data into the process-wide store. Returns 0, -1 when the resource
// is missing or not of the file's size (a copy held before is kept), -2 without memory.
int loadFilmStore();

// Engines are built on any thread (one per picture), and each construction reloads the
// store: loading takes this lock for writing, copying a table out of the store for reading.
QReadWriteLock &filmStoreLock();

#endif // FILMSTORELOADER_H
