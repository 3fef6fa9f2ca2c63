#ifndef CLILISTING_H
#define CLILISTING_H

#include <QString>

// The films with their family and own grain, then the levels and the grains, as text.
QString filmListing();

#endif // CLILISTING_H
