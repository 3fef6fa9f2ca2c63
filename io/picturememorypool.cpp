#include "picturememorypool.h"

#include <QThread>

#include <cstdlib>
#include <new>

namespace {

// Where the pool notes a block's size, in front of the pixels, which keep QImage's alignment.
constexpr std::size_t HEADER_BYTES = 64;

std::size_t &sizeOf(unsigned char *memory)
{
    return *reinterpret_cast<std::size_t *>(memory);
}

bool suits(std::size_t blockSize, std::size_t wanted)
{
    return blockSize >= wanted && blockSize / 2 <= wanted;
}

} // namespace

QImage PictureMemoryPool::picture(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // The row length QImage itself gives the format: whole 32-bit words.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const std::size_t bytesPerLine = (std::size_t(width) * std::size_t(depth) + 31) / 32 * 4;
    // Whole multiples of the alignment, as aligned_alloc wants them.
    const std::size_t wanted = (bytesPerLine * std::size_t(height) + 2 * HEADER_BYTES - 1)
        / HEADER_BYTES * HEADER_BYTES;
    const Block block = instance().take(wanted);
    if (!block.memory)
        return QImage();
    return QImage(block.memory + HEADER_BYTES, width, height, qsizetype(bytesPerLine), format,
                  giveBack, block.memory);
}

PictureMemoryPool &PictureMemoryPool::instance()
{
    // Never destroyed: a picture may outlive every static object.
    static PictureMemoryPool *pool = new PictureMemoryPool;
    return *pool;
}

void PictureMemoryPool::giveBack(void *block)
{
    auto *memory = static_cast<unsigned char *>(block);
    instance().keep({ memory, sizeOf(memory) });
}

PictureMemoryPool::Block PictureMemoryPool::take(std::size_t size)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto block = kept.begin(); block != kept.end(); ++block) {
            if (suits(block->size, size)) {
                const Block taken = *block;
                kept.erase(block);
                return taken;
            }
        }
        // Blocks of other sizes are from pictures before this series.
        for (const Block &block : kept)
            std::free(block.memory);
        kept.clear();
    }
    auto *memory = static_cast<unsigned char *>(std::aligned_alloc(HEADER_BYTES, size));
    if (memory)
        sizeOf(memory) = size;
    return { memory, size };
}

void PictureMemoryPool::keep(Block block)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (int(kept.size()) < QThread::idealThreadCount()) {
        try {
            kept.push_back(block);
            return;
        } catch (const std::bad_alloc &) {
        }
    }
    std::free(block.memory);
}
