#ifndef POOLTHREADS_H
#define POOLTHREADS_H

class QThreadPool;

// Qt 5's thread pool loses a task whose thread cannot be created (no address space left for its
// stack): the task never runs and whoever waits for it waits for ever. Qt's own conversions of
// larger pictures wait for tasks on the global pool that way. This starts every thread the pool
// may use, while memory is plentiful, and keeps them for the life of the program, so that later
// tasks only ever go to threads that exist. Returns whether all of them started.
bool startPoolThreadsForGood(QThreadPool *pool);

#endif // POOLTHREADS_H
