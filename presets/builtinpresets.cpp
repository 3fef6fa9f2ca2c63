#include "builtinpresets.h"

namespace {

LookPreset builtIn(const char *name, int profile, int contrast, int saturation, int toning,
                   int format, int strength)
{
    LookPreset preset;
    preset.name = QString::fromLatin1(name);
    preset.builtIn = true;
    preset.look.profile = profile;
    preset.look.contrast = contrast;
    preset.look.saturation = saturation;
    preset.look.special = toning;
    preset.look.grain = FILM_GRAIN_OF_FILM;
    preset.look.filmFormat = format;
    preset.look.strength = strength;
    return preset;
}

} // namespace

QVector<LookPreset> builtInPresets()
{
    // Films by profile number (see tintreel-cli --list); levels as the panel's lists, 0 none.
    return {
        // Kodak Portra 160NC, medium-low contrast: soft skin, warm shadows.
        builtIn("Warm Portrait", 13, 3, 0, 0, FILM_FORMAT_35MM, 100),
        // Fuji Velvia 50, high saturation, medium-high contrast.
        builtIn("Punchy Slide", 7, 2, 1, 0, FILM_FORMAT_35MM, 100),
        // Kodak Tri-X 400 with medium-high contrast and its own grain.
        builtIn("Classic Black and White", 19, 2, 0, 0, FILM_FORMAT_35MM, 100),
        // Ilford Pan F Plus 50 in sepia toning, fine grain of a 6x6 negative.
        builtIn("Sepia Print", 22, 0, 0, 7, FILM_FORMAT_6X6, 100),
        // Kodak Elite 100 cross-processed, laid over the photo at 70 %.
        builtIn("Gentle Cross Process", 27, 0, 0, 0, FILM_FORMAT_35MM, 70),
    };
}
