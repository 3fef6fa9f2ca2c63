#include "iqenginethread.h"

#include "iqenginecontroller.h"
#include "threadhandover.h"

IQEngineThread::IQEngineThread(IQEngineController *controller, int operation)
    : QThread(nullptr), controller(controller), operation(operation)
{
    setAutoDelete(true);
}

void IQEngineThread::run()
{
    takeOver(this);
    takeOver(controller);
    const int ret = controller->runOperation(operation);
    // To the receiver of the queued signal, and to the interface thread draining the pool.
    handOver(controller);
    emit threadFinished(operation, ret);
}
