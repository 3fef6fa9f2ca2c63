#ifndef FILMTEXTS_H
#define FILMTEXTS_H

#include <QString>

// The names the film panel gives the families and the films, translated in the panel's context,
// so that every control that names a film names it as the panel does.

// Family 0..4 (0 is Original).
QString filmFamilyText(int family);
// Film 1..28; the Original family's name for 0.
QString filmProfileText(int profile);

#endif // FILMTEXTS_H
