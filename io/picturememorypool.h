#ifndef PICTUREMEMORYPOOL_H
#define PICTUREMEMORYPOOL_H

#include <QImage>

#include <cstddef>
#include <mutex>
#include <vector>

// Memory of full-size pictures kept for the next picture instead of given back to the system.
// A batch that reads photo after photo on each of its threads then decodes each one into memory
// that is already mapped, instead of the kernel clearing and mapping some sixty megabytes afresh
// for every photo (a third of a batch's system time went to that).
//
// The pool keeps at most one block per core, and only blocks that suit the pictures asked for
// now: a block more than twice the size asked for is given back when a picture does not fit the
// others, so that one large picture does not hold its memory through a batch of small ones.
class PictureMemoryPool
{
public:
    // A picture like QImage(width, height, format), in pooled memory, which goes back to the
    // pool when the last copy of the picture is gone. Null when there is no memory for it.
    static QImage picture(int width, int height, QImage::Format format);

private:
    struct Block
    {
        unsigned char *memory;
        std::size_t size;
    };

    static PictureMemoryPool &instance();
    static void giveBack(void *block);

    Block take(std::size_t size);
    void keep(Block block);

    std::mutex mutex;
    std::vector<Block> kept;
};

#endif // PICTUREMEMORYPOOL_H
