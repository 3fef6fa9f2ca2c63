#ifndef FILMSTORE_H
#define FILMSTORE_H

#include <cstddef>

// The process-wide copy of the film data file. Written only when an engine is constructed;
// the table selectors copy single tables out of it and nothing else reads it.

// Replaces the copy with `size` bytes. Returns 0; -1 when size is not the file's size (the
// previous copy is kept); -2 when the copy cannot be allocated (the store is then empty).
int film_store_set(const unsigned char *bytes, size_t size);

// Start of the copy, or null when nothing is loaded.
const unsigned char *film_store_base();

// Frees the copy; the store is empty afterwards.
void film_store_clear();

// Start of colour block `block` (0..42) or of grain table `number` (1..23), or null when the
// store is empty. Callers check the range.
const unsigned char *film_store_colour_block(int block);
const unsigned char *film_store_grain_table(int number);

#endif // FILMSTORE_H
