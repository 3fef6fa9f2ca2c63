#include "iqlooktilerenderer.h"

#include "applyparam.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "poolthreads.h"
#include "smoothshrink.h"
#include "threadhandover.h"

#include <QRunnable>
#include <QThread>

#include <algorithm>
#include <atomic>

struct IQLookTileRenderer::Request
{
    quint64 number = 0;
    QImage picture;
    quint64 pictureKey = 0;
    IQFilmEngineParam look;
    QVector<int> profiles;

    std::atomic<bool> cancelled { false };
    std::atomic<int> nextTile { 0 };
    std::atomic<int> workersLeft { 0 };
    // Made once by the first thread, before any other starts.
    QImage small;
    std::unique_ptr<IQBGRData> smallBGR;
};

// One task of the renderer's pool: the first step of a request (the small copy, then films), or
// one more thread taking films. A task of its own rather than a lambda, so that the hand-over
// of what it holds can be marked for the thread sanitizer.
class IQLookTileRenderer::Task : public QRunnable
{
public:
    Task(IQLookTileRenderer *renderer, std::shared_ptr<Request> request, bool first)
        : renderer(renderer), request(std::move(request)), first(first)
    {
    }

    void run() override
    {
        takeOver(this);
        if (first)
            renderer->renderRequest(request);
        else
            renderer->renderTiles(request);
        // The renderer may be destroyed once its pool is drained.
        handOver(renderer);
    }

private:
    IQLookTileRenderer *renderer;
    std::shared_ptr<Request> request;
    bool first;
};

IQLookTileRenderer::IQLookTileRenderer(QObject *parent) : QObject(parent)
{
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    startPoolThreadsForGood(&pool);
}

IQLookTileRenderer::~IQLookTileRenderer()
{
    cancel();
    pool.waitForDone();
    takeOver(this);
    // What the threads left behind goes under the locks they took.
    {
        const std::lock_guard<std::mutex> locker(engineMutex);
        spareEngines.clear();
    }
    const std::lock_guard<std::mutex> locker(cacheMutex);
    cachedSmall = QImage();
}

void IQLookTileRenderer::setThreadCount(int count)
{
    pool.setMaxThreadCount(std::max(1, count));
}

QSize IQLookTileRenderer::tileSize(const QSize &picture)
{
    const int longEdge = std::max(picture.width(), picture.height());
    if (longEdge <= TILE_LONG_EDGE || picture.isEmpty())
        return picture;
    return picture.scaled(TILE_LONG_EDGE, TILE_LONG_EDGE, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

QImage IQLookTileRenderer::shrunkForTiles(const QImage &picture, const QSize &size)
{
    if (size == picture.size())
        return picture;
    // Averaging every pixel of a large photo costs more than all the tiles together: it is
    // first sampled to a few times the tile's size, each tile pixel then the average of
    // SAMPLES_PER_SIDE x SAMPLES_PER_SIDE samples of its area.
    const QSize sampled = size * SAMPLES_PER_SIDE;
    if (picture.width() >= 2 * sampled.width() && picture.height() >= 2 * sampled.height())
        return smoothlyScaled(picture.scaled(sampled, Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation),
                              size, Qt::IgnoreAspectRatio);
    return smoothlyScaled(picture, size, Qt::IgnoreAspectRatio);
}

quint64 IQLookTileRenderer::render(const QImage &picture, quint64 pictureKey,
                                   const IQFilmEngineParam &look, const QVector<int> &profiles)
{
    cancel();
    auto request = std::make_shared<Request>();
    request->number = ++lastRequest;
    request->picture = picture;
    request->pictureKey = pictureKey;
    request->look = look;
    request->profiles = profiles;
    current = request;
    rendering = true;
    startTask(request, true);
    return request->number;
}

void IQLookTileRenderer::startTask(const std::shared_ptr<Request> &request, bool first)
{
    auto *task = new Task(this, request, first);
    handOver(request.get());
    handOver(task);
    pool.start(task);
}

void IQLookTileRenderer::cancel()
{
    if (current)
        current->cancelled = true;
    current.reset();
    rendering = false;
}

void IQLookTileRenderer::renderRequest(const std::shared_ptr<Request> &request)
{
    takeOver(request.get());
    if (request->cancelled || !prepareSmallCopy(*request) || request->profiles.isEmpty()) {
        QMetaObject::invokeMethod(this, "deliverEnd", Qt::QueuedConnection,
                                  Q_ARG(quint64, request->number));
        return;
    }
    // Each thread takes the next film until none is left; the last one to stop reports the
    // end.
    const int workers = std::min(pool.maxThreadCount(), request->profiles.size());
    request->workersLeft = workers;
    for (int worker = 1; worker < workers; ++worker)
        startTask(request, false);
    renderTiles(request);
}

bool IQLookTileRenderer::prepareSmallCopy(Request &request)
{
    {
        std::lock_guard<std::mutex> locker(cacheMutex);
        if (request.pictureKey != 0 && request.pictureKey == cachedKey)
            request.small = cachedSmall;
    }
    if (request.small.isNull()) {
        const QSize size = tileSize(request.picture.size());
        if (size.isEmpty() || request.picture.depth() != 32)
            return false;
        // A picture with transparency comes back premultiplied from the smooth scaling; the
        // engine wants plain colours.
        request.small
            = shrunkForTiles(request.picture, size).convertToFormat(QImage::Format_ARGB32);
        if (request.small.isNull())
            return false;
        std::lock_guard<std::mutex> locker(cacheMutex);
        cachedKey = request.pictureKey;
        cachedSmall = request.small;
    }
    // The photo itself is no longer needed: it may be let go while the tiles are made.
    request.picture = QImage();
    request.smallBGR.reset(bgrFromImage(request.small));
    return request.smallBGR->data != nullptr;
}

void IQLookTileRenderer::renderTiles(const std::shared_ptr<Request> &request)
{
    const IQBGRData &source = *request->smallBGR;
    std::unique_ptr<IQFilmEngine> engine = takeEngine();
    IQBGRData result(source.width, source.height);
    bool usable = result.data
        && engine->setSource(source.data, source.width, source.height, source.bytesPerLine) == 0;
    while (usable && !request->cancelled) {
        const int index = request->nextTile++;
        if (index >= request->profiles.size())
            break;
        IQFilmEngineParam look = request->look;
        look.profile = request->profiles.at(index);
        if (applyParam(*engine, look) != 0
            || engine->process(result.data, result.width, result.height, result.bytesPerLine) != 0)
            continue;
        QImage tile = request->small.copy();
        copyBGRIntoImage(result, &tile);
        handOver(tile.constBits());
        QMetaObject::invokeMethod(this, "deliverTile", Qt::QueuedConnection,
                                  Q_ARG(quint64, request->number), Q_ARG(int, look.profile),
                                  Q_ARG(QImage, tile));
    }
    giveBackEngine(std::move(engine));
    if (--request->workersLeft == 0)
        QMetaObject::invokeMethod(this, "deliverEnd", Qt::QueuedConnection,
                                  Q_ARG(quint64, request->number));
}

std::unique_ptr<IQFilmEngine> IQLookTileRenderer::takeEngine()
{
    {
        std::lock_guard<std::mutex> locker(engineMutex);
        if (!spareEngines.empty()) {
            std::unique_ptr<IQFilmEngine> engine = std::move(spareEngines.back());
            spareEngines.pop_back();
            return engine;
        }
    }
    auto engine = std::make_unique<IQFilmEngine>();
    // The films are shared among the threads already; a tile is too small to share out.
    engine->setThreadCount(1);
    return engine;
}

void IQLookTileRenderer::giveBackEngine(std::unique_ptr<IQFilmEngine> engine)
{
    std::lock_guard<std::mutex> locker(engineMutex);
    spareEngines.push_back(std::move(engine));
}

void IQLookTileRenderer::deliverTile(quint64 request, int profile, const QImage &tile)
{
    takeOver(tile.constBits());
    if (current && current->number == request)
        emit tileReady(profile, tile);
}

void IQLookTileRenderer::deliverEnd(quint64 request)
{
    if (!current || current->number != request)
        return;
    current.reset();
    rendering = false;
    emit renderFinished(request);
}
