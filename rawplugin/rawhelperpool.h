#ifndef RAWHELPERPOOL_H
#define RAWHELPERPOOL_H

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class RawHelperProcess;

// The helper processes of this program, shared by every thread that reads RAW files. A helper
// serves one exchange at a time and many files in turn, so a strip of 300 RAW files starts as
// many helpers as read at once, not 300; one that died is started again for the next file. At
// most as many run as the machine has cores: a reader beyond that waits for one to be free.
class RawHelperPool
{
public:
    static RawHelperPool &instance();
    ~RawHelperPool();

    // An idle helper, preferring the one the caller last had (it may still hold the file
    // opened), else a new one. Null, with the reason, when none can be started.
    std::unique_ptr<RawHelperProcess> take(const RawHelperProcess *preferred, QString *failure);
    // A helper that can serve again is kept for the next reader; any other is ended.
    void giveBack(std::unique_ptr<RawHelperProcess> helper);

private:
    RawHelperPool();

    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<RawHelperProcess>> idle;
    int running = 0;
    const int most;
};

#endif // RAWHELPERPOOL_H
