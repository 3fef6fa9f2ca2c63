#ifndef TESTINSTANCENAME_H
#define TESTINSTANCENAME_H

#include <QCoreApplication>

// The single-instance guard's key is derived from the application's name and path, so two runs
// of the same test binary at once (two suites side by side) would meet in one guard. The test
// gives its helpers a name of its own through the environment; the helpers take it before the
// guard starts.
inline const char *testInstanceVariable()
{
    return "TINTREEL_TEST_INSTANCE";
}

inline void takeTestInstanceName()
{
    const QString name = qEnvironmentVariable(testInstanceVariable());
    if (!name.isEmpty())
        QCoreApplication::setApplicationName(name);
}

#endif // TESTINSTANCENAME_H
