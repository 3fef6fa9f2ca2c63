#ifndef IQENGINETHREAD_H
#define IQENGINETHREAD_H

#include "iqfilmengineparam.h"

#include <QRunnable>
#include <QThread>

class IQEngineController;

// One requested operation, run by the controller's pool. The thread part is never started:
// it gives the object a meta-object and a thread affinity for its signal, which therefore
// reaches the controller queued on the interface thread. The pool deletes it after run().
class IQEngineThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // With a look, the run first brings the engine to it.
    IQEngineThread(IQEngineController *controller, int operation,
                   const IQFilmEngineParam *look = nullptr);

    void run() override;

signals:
    void threadFinished(int operation, int ret);

private:
    IQEngineController *controller;
    int operation;
    bool hasLook;
    IQFilmEngineParam look;
};

#endif // IQENGINETHREAD_H
