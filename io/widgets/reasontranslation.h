#ifndef REASONTRANSLATION_H
#define REASONTRANSLATION_H

#include <QString>

// The reasons the reading, export, batch and preset code give are English, as the command-line
// tool prints them; the window shows them in the user's language. A reason may carry another
// (a batch's "cannot write: ..." around an encoder's), and a library's words (LibRaw's, libpng's,
// the toolkit's) inside ours stay as the library wrote them.
namespace ReasonTranslation {

QString translated(const QString &reason);

} // namespace ReasonTranslation

#endif // REASONTRANSLATION_H
