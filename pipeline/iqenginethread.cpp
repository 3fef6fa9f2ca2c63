#include "iqenginethread.h"

#include "iqenginecontroller.h"

IQEngineThread::IQEngineThread(IQEngineController *controller, int operation)
    : QThread(nullptr), controller(controller), operation(operation)
{
    setAutoDelete(true);
}

void IQEngineThread::run()
{
    emit threadFinished(operation, controller->runOperation(operation));
}
