#include "iqenginethread.h"

#include "iqenginecontroller.h"
#include "threadhandover.h"

IQEngineThread::IQEngineThread(IQEngineController *controller, int operation,
                               const IQFilmEngineParam *look)
    : QThread(nullptr)
    , controller(controller)
    , operation(operation)
    , hasLook(look != nullptr)
    , look(look ? *look : IQFilmEngineParam())
{
    setAutoDelete(true);
}

void IQEngineThread::run()
{
    takeOver(this);
    takeOver(controller);
    const int ret = controller->runOperation(operation, hasLook ? &look : nullptr);
    // To the receiver of the queued signal, and to the interface thread draining the pool.
    handOver(controller);
    emit threadFinished(operation, ret);
}
