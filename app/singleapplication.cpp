#include "singleapplication.h"

#include "singleapplicationprivate.h"

#include <cstdlib>

SingleApplication::SingleApplication(int &argc, char *argv[], bool allowSecondary, int options,
                                     int timeout)
    : QApplication(argc, argv), d(new SingleApplicationPrivate(this))
{
    int exitStatus = 0;
    if (d->start(allowSecondary, options, timeout, &exitStatus))
        return;
    // Handed over to the primary (or the guard failed): this start ends here, before any
    // window exists.
    delete d;
    d = nullptr;
    std::exit(exitStatus);
}

SingleApplication::~SingleApplication()
{
    delete d;
}

void SingleApplication::releasePrimary()
{
    d->releasePrimary();
}
