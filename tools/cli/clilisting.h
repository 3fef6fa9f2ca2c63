#ifndef CLILISTING_H
#define CLILISTING_H

#include <QString>

class LookPresetStore;

// The films with their family and own grain, then the levels and the grains, as text.
QString filmListing();

// The presets, built-in and the user's, each with the options that give its look.
QString presetListing(const LookPresetStore &store);

#endif // CLILISTING_H
