#ifndef IQLOOKTILERENDERER_H
#define IQLOOKTILERENDERER_H

#include "iqfilmengineparam.h"

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QVector>

#include <memory>
#include <mutex>
#include <vector>

class IQFilmEngine;

// Small pictures of one photo through many films: the photo made about TILE_LONG_EDGE pixels
// on its longer side, then one engine run per film with the rest of a look as it is, on every
// core, one engine per thread. The interface thread only asks and receives; shrinking the photo
// and every run happen on the renderer's own threads.
//
// Only the latest request counts: a new one cancels the one before it, whose tiles are never
// reported. A tile has the bytes the engine gives the small copy under that look, whatever the
// number of threads.
class IQLookTileRenderer : public QObject
{
    Q_OBJECT

public:
    static constexpr int TILE_LONG_EDGE = 240;

    explicit IQLookTileRenderer(QObject *parent = nullptr);
    // Cancels the request still going and waits for its threads.
    ~IQLookTileRenderer() override;

    // Renders `picture` (32 bits a pixel) under `look` with each profile of `profiles` (0 for
    // no film) in turn. `pictureKey` names the picture: a request with the key of the last one
    // reuses its small copy instead of shrinking the photo again. Returns the request's number.
    quint64 render(const QImage &picture, quint64 pictureKey, const IQFilmEngineParam &look,
                   const QVector<int> &profiles);
    // Drops the request going, if any: nothing more of it is reported.
    void cancel();
    bool isRendering() const { return rendering; }

    // The size of the small copy a picture is rendered from: the picture's own when it is no
    // larger.
    static QSize tileSize(const QSize &picture);
    // That small copy: the picture smoothly shrunk, or, for a picture of more than twice
    // SAMPLES_PER_SIDE times the size, shrunk from SAMPLES_PER_SIDE samples a side of each
    // tile pixel's area.
    static constexpr int SAMPLES_PER_SIDE = 4;
    static QImage shrunkForTiles(const QImage &picture, const QSize &size);

    // Threads the renderer may use; the number of cores unless set.
    void setThreadCount(int count);

signals:
    // One film of the latest request is ready; `tile` is a 32-bit ARGB picture of tileSize.
    void tileReady(int profile, const QImage &tile);
    // Every tile of the latest request has been reported (or it could not be rendered).
    void renderFinished(quint64 request);

private slots:
    // Queued from the renderer's threads.
    void deliverTile(quint64 request, int profile, const QImage &tile);
    void deliverEnd(quint64 request);

private:
    struct Request;
    class Task;

    void startTask(const std::shared_ptr<Request> &request, bool first);
    void renderRequest(const std::shared_ptr<Request> &request);
    bool prepareSmallCopy(Request &request);
    void renderTiles(const std::shared_ptr<Request> &request);
    std::unique_ptr<IQFilmEngine> takeEngine();
    void giveBackEngine(std::unique_ptr<IQFilmEngine> engine);

    QThreadPool pool;
    std::shared_ptr<Request> current; // interface thread only
    quint64 lastRequest = 0; // interface thread only
    bool rendering = false; // interface thread only

    std::mutex cacheMutex;
    quint64 cachedKey = 0;
    QImage cachedSmall;

    std::mutex engineMutex;
    std::vector<std::unique_ptr<IQFilmEngine>> spareEngines;
};

#endif // IQLOOKTILERENDERER_H
