#ifndef HELPPAGES_H
#define HELPPAGES_H

#include <QString>
#include <QUrl>

// The help pages that come with the program: a user guide, a FAQ and a contact page, read from
// the help folder beside the executable in a build tree, or from the installed data folder. A
// page translated for the catalogue's language lives in a sub-folder named by its code; the
// English page serves every other language. No network is needed.
namespace HelpPages {

// The address of `page` ("guide.html", "faq.html", "contact.html") for the catalogue code, or
// an empty address when no help folder is found.
QUrl pageAddress(const QString &page, const QString &catalogueCode);

// The help folder in use, or an empty string.
QString helpFolder();

} // namespace HelpPages

#endif // HELPPAGES_H
