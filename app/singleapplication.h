#ifndef SINGLEAPPLICATION_H
#define SINGLEAPPLICATION_H

#include <QApplication>
#include <QStringList>

class SingleApplicationPrivate;

// The application object, keeping one running instance per user and installation. The first
// start becomes the primary: it records itself in a small shared-memory block and listens on a
// local server. A later start finds the block, hands over to the primary (with the photos named
// on its command line) and ends with status 0 inside this constructor, before any window.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Guard options, a bit set.
    static constexpr int UserScope = 1; // the key holds the user name; the same user only

    SingleApplication(int &argc, char *argv[], bool allowSecondary = false, int options = UserScope,
                      int timeout = 1000);
    ~SingleApplication() override;

    // For a primary that is leaving: it stops listening and clears its record, so that a start
    // from now on becomes the primary itself instead of handing its photos to a process that is
    // about to end. Idempotent; the destructor does it too.
    void releasePrimary();

signals:
    // Another start of the same user handed over to this one.
    void instanceStarted();
    // The photos that a later start was given, as absolute paths, in its order.
    void filesHandedOver(const QStringList &paths);

private:
    friend class SingleApplicationPrivate;
    SingleApplicationPrivate *d;
};

#endif // SINGLEAPPLICATION_H
