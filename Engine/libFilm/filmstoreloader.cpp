/*
 * Loads the embedded film data resource into the film store while holding the store's exclusive
 * lock. It also provides the single process-wide shared mutex that guards that store.
 */
#include "filmstoreloader.h"

#include "filmstore.h"

#include <QResource>

#include <mutex>

static void initFilmResource()
{
    // The resource lives in a static library; without this its registration is dropped.
    Q_INIT_RESOURCE(film);
}

namespace {
const char filmDataPath[] = ":/data/film/Engine/libFilm/data/film.data";
}

std::shared_mutex &filmStoreLock()
{
    // A function-local static, so it is created once, on first use, with thread-safe
    // initialisation.
    static std::shared_mutex lock;
    return lock;
}

int loadFilmStore()
{
    initFilmResource();
    QResource resource(QString::fromLatin1(filmDataPath));
    if (!resource.isValid())
        return -1;
    const std::lock_guard<std::shared_mutex> locker(filmStoreLock());
    // Uncompressed resource bytes go straight to the store. Compressed ones are first inflated
    // into a QByteArray that lives only until film_store_set returns.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return film_store_set(resource.data(), size_t(resource.size()));
    const QByteArray bytes = resource.uncompressedData();
    return film_store_set(reinterpret_cast<const unsigned char *>(bytes.constData()),
                          size_t(bytes.size()));
}
