#ifndef IQLOOKSBROWSER_H
#define IQLOOKSBROWSER_H

#include "iqfilmengineparam.h"

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class IQEditSession;
class IQLookTileRenderer;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QModelIndex;

// The strip that lets the user choose a film by looking: a tile for every film of a family (or
// of all families), each the photo of the edit session through that film with the rest of the
// session's look, and the original before them. A click on a tile, or Enter on the tile the
// arrow keys moved to, gives the session that film as one undoable step; the tile of the film
// in use is marked. The tiles are made off the interface thread and made again when the photo
// or the rest of the look changes, only while the strip is visible.
class IQLooksBrowser : public QFrame
{
    Q_OBJECT

public:
    // The entries of the family list: every film, or the films of one family (FilmType 1..4).
    static constexpr int ALL_FILMS = 0;

    explicit IQLooksBrowser(QWidget *parent = nullptr);
    ~IQLooksBrowser() override;

    // The photo whose look the strip shows and changes; null for none.
    void setSession(IQEditSession *session);

    // While held back (the look of the photo is being run on the whole picture), no tile is
    // made: the photo's own result comes first, the tiles after it.
    void setHeldBack(bool held);

    // Which films the strip shows: ALL_FILMS or a family. While a family is shown, the strip
    // follows the family of the film the session's look takes.
    void setFamily(int family);
    int family() const;

    // The films of the tiles in strip order, 0 (the original) first.
    QVector<int> listedProfiles() const;
    // A tile's picture, null until it is made; a test and the benchmark look at it.
    QPixmap tilePixmap(int profile) const { return tiles.value(profile); }
    // Whether tiles of the photo and look on show are still being made.
    bool isRefreshing() const;
    IQLookTileRenderer *tileRenderer() const { return renderer; }

signals:
    // Every tile of the photo and the look on show is there.
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFamilyList();
    void familyChosen(int index);
    void rebuildTiles();
    void followLook();
    void markFilmInUse();
    void refresh();
    void clearTiles();
    QIcon emptyTile() const;
    static QIcon tileIcon(const QPixmap &pixmap);
    void showTile(int profile, const QImage &tile);
    void renderingFinished();
    QVector<int> missingProfiles() const;
    void chooseTile(const QModelIndex &index);
    void moveKeyboardCursor(int step);
    bool editable() const;
    // The rest of the look as a tile shows it: no film of its own, and the grain made as much
    // smaller as the tile is smaller than the photo, in the sizes the engine has.
    IQFilmEngineParam tileLook() const;
    QListWidgetItem *itemOf(int profile) const;
    // A film's name in at most two lines that fit under its tile, the first as long as it may.
    QString twoLineName(const QString &name) const;

    QComboBox *familyCombo;
    QListWidget *tileList;
    IQLookTileRenderer *renderer;
    QPointer<IQEditSession> session;
    QMetaObject::Connection lookConnection;
    // The tiles of the picture (a read of a session) and the tile look they were made for, by
    // film.
    QHash<int, QPixmap> tiles;
    const IQEditSession *tilesSession = nullptr;
    quint64 tilesRead = 0;
    quint64 tilesPicture = 0; // the renderer's name of the picture
    IQFilmEngineParam tilesLook;
    // A request of the tiles that are missing is going.
    bool requesting = false;
    bool heldBack = false;
};

#endif // IQLOOKSBROWSER_H
