#include "iqlooksbrowser.h"

#include "filmcatalog.h"
#include "filmtexts.h"
#include "iqeditsession.h"
#include "iqlooktilerenderer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The box a tile is shown in: half of a rendered tile's long edge, so that a screen of twice
// the density shows every rendered pixel.
constexpr int SHOWN_LONG_EDGE = IQLookTileRenderer::TILE_LONG_EDGE / 2;
constexpr QSize ICON_BOX(SHOWN_LONG_EDGE, SHOWN_LONG_EDGE * 2 / 3);
// Film names differ at their ends ("... 64", "... 100VS"): they wrap to a second line rather
// than lose their ends.
constexpr int NAME_LINES = 2;
constexpr int TILE_WIDTH = 150;
constexpr int TILE_MARGIN = 4;
constexpr int PROFILE_ROLE = Qt::UserRole + 1;

} // namespace

IQLooksBrowser::IQLooksBrowser(QWidget *parent)
    : QFrame(parent)
    , familyCombo(new QComboBox(this))
    , tileList(new QListWidget(this))
    , renderer(new IQLookTileRenderer(this))
{
    setObjectName(QStringLiteral("looksBrowser"));
    familyCombo->setObjectName(QStringLiteral("looksFamilyCombo"));
    familyCombo->setFocusPolicy(Qt::StrongFocus);
    familyCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    tileList->setObjectName(QStringLiteral("looksList"));
    tileList->setViewMode(QListView::IconMode);
    tileList->setFlow(QListView::LeftToRight);
    tileList->setWrapping(false);
    tileList->setMovement(QListView::Static);
    tileList->setUniformItemSizes(true);
    tileList->setIconSize(ICON_BOX);
    tileList->setGridSize(
        QSize(TILE_WIDTH,
              ICON_BOX.height() + NAME_LINES * fontMetrics().lineSpacing() + 6 * TILE_MARGIN));
    tileList->setTextElideMode(Qt::ElideRight);
    tileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tileList->setSelectionMode(QAbstractItemView::SingleSelection);
    tileList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tileList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tileList->setFixedHeight(tileList->gridSize().height()
                             + tileList->horizontalScrollBar()->sizeHint().height() + 4);
    tileList->setFocusPolicy(Qt::StrongFocus);
    tileList->installEventFilter(this);
    tileList->viewport()->installEventFilter(this);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(familyCombo);
    column->addStretch(1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 0, 0);
    row->setSpacing(6);
    row->addLayout(column);
    row->addWidget(tileList, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    fillFamilyList();
    connect(familyCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IQLooksBrowser::familyChosen);
    connect(tileList, &QListWidget::clicked, this, &IQLooksBrowser::chooseTile);
    connect(renderer, &IQLookTileRenderer::tileReady, this, &IQLooksBrowser::showTile);
    connect(renderer, &IQLookTileRenderer::renderFinished, this,
            &IQLooksBrowser::renderingFinished);
    rebuildTiles();
}

IQLooksBrowser::~IQLooksBrowser() = default;

void IQLooksBrowser::fillFamilyList()
{
    familyCombo->addItem(tr("IDS_ALL_FILMS"));
    for (int family = ColorPositive; family < FILM_FAMILY_COUNT; ++family)
        familyCombo->addItem(filmFamilyText(family));
}

void IQLooksBrowser::setSession(IQEditSession *edited)
{
    disconnect(lookConnection);
    session = edited;
    if (edited)
        lookConnection = connect(edited, &IQEditSession::lookChanged, this,
                                 &IQLooksBrowser::followLook);
    followLook();
}

void IQLooksBrowser::setHeldBack(bool held)
{
    heldBack = held;
    if (held && requesting) {
        // What is made already stays; the rest is asked for again afterwards.
        renderer->cancel();
        requesting = false;
    }
    if (!held)
        refresh();
}

void IQLooksBrowser::setFamily(int family)
{
    familyCombo->setCurrentIndex(family);
}

int IQLooksBrowser::family() const
{
    return familyCombo->currentIndex();
}

void IQLooksBrowser::familyChosen(int)
{
    rebuildTiles();
    refresh();
}

QVector<int> IQLooksBrowser::listedProfiles() const
{
    QVector<int> profiles { 0 };
    const int shown = family();
    for (int type = ColorPositive; type < FILM_FAMILY_COUNT; ++type) {
        if (shown != ALL_FILMS && shown != type)
            continue;
        for (int index = 0; index < filmFamily(type).filmCount; ++index)
            profiles << filmProfileNumber(type, index);
    }
    return profiles;
}

void IQLooksBrowser::rebuildTiles()
{
    tileList->clear();
    for (int profile : listedProfiles()) {
        const QString name = filmProfileText(profile);
        auto *item = new QListWidgetItem(twoLineName(name), tileList);
        item->setToolTip(name);
        item->setData(PROFILE_ROLE, profile);
        // Every tile has room for two lines of name, whatever the first one needs.
        item->setSizeHint(tileList->gridSize() - QSize(2 * TILE_MARGIN, TILE_MARGIN));
        item->setIcon(tiles.contains(profile) ? tileIcon(tiles.value(profile)) : emptyTile());
    }
    markFilmInUse();
}

QString IQLooksBrowser::twoLineName(const QString &name) const
{
    // The tile's width less its margins, border and padding and the text's own margins.
    const int room = TILE_WIDTH - 6 * TILE_MARGIN;
    const QFontMetrics metrics = tileList->fontMetrics();
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    // The first line takes as many words as fit; the rest goes to the second.
    int cut = name.indexOf(QLatin1Char(' '));
    for (int next = cut; next > 0; next = name.indexOf(QLatin1Char(' '), next + 1))
        if (metrics.horizontalAdvance(name.left(next)) <= room)
            cut = next;
    return cut > 0 ? name.left(cut) + QLatin1Char('\n') + name.mid(cut + 1) : name;
}

QListWidgetItem *IQLooksBrowser::itemOf(int profile) const
{
    for (int row = 0; row < tileList->count(); ++row)
        if (tileList->item(row)->data(PROFILE_ROLE).toInt() == profile)
            return tileList->item(row);
    return nullptr;
}

void IQLooksBrowser::followLook()
{
    if (session) {
        const int lookFamily = filmFamilyOfProfile(session->look().profile);
        // A strip of one family shows the family of the film chosen in the panel.
        if (family() != ALL_FILMS && lookFamily != Original && lookFamily != family())
            setFamily(lookFamily);
    }
    markFilmInUse();
    refresh();
}

void IQLooksBrowser::markFilmInUse()
{
    QListWidgetItem *item = editable() ? itemOf(session->look().profile) : nullptr;
    if (!item) {
        tileList->clearSelection();
        return;
    }
    tileList->setCurrentItem(item);
    tileList->scrollToItem(item);
}

bool IQLooksBrowser::editable() const
{
    return session && session->readState() == IQEditSession::Read && session->holdsPicture();
}

IQFilmEngineParam IQLooksBrowser::tileLook() const
{
    IQFilmEngineParam look = session->look();
    look.profile = 0;
    const QSize picture = session->pictureSize();
    const QSize tile = IQLookTileRenderer::tileSize(picture);
    const double shrink = double(std::max(tile.width(), tile.height()))
        / std::max(picture.width(), picture.height());
    look.size = std::max(FILM_MIN_GRAIN_SIZE,
                         std::round(session->appliedGrainSize() * shrink * 10) / 10);
    look.filmFormat = FILM_FORMAT_NONE;
    return look;
}

void IQLooksBrowser::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    refresh();
}

void IQLooksBrowser::refresh()
{
    tileList->setEnabled(editable());
    if (!editable()) {
        clearTiles();
        return;
    }
    // Hidden, the strip makes nothing; it catches up when it is shown.
    if (!isVisible())
        return;
    const IQFilmEngineParam look = tileLook();
    if (session != tilesSession || session->pictureRead() != tilesRead) {
        clearTiles();
        tilesSession = session;
        tilesRead = session->pictureRead();
        // Reads are numbered by their photo's list; the renderer needs one name per picture.
        ++tilesPicture;
    } else if (look != tilesLook) {
        // The tiles of the look before stay in sight until the new ones replace them.
        renderer->cancel();
        tiles.clear();
        requesting = false;
    }
    tilesLook = look;
    const QVector<int> missing = missingProfiles();
    if (missing.isEmpty() || requesting || heldBack)
        return;
    requesting = true;
    renderer->render(session->picture(), tilesPicture, look, missing);
}

void IQLooksBrowser::clearTiles()
{
    renderer->cancel();
    tiles.clear();
    tilesSession = nullptr;
    requesting = false;
    const QIcon empty = emptyTile();
    for (int row = 0; row < tileList->count(); ++row)
        tileList->item(row)->setIcon(empty);
}

QIcon IQLooksBrowser::emptyTile() const
{
    // The shape of the tiles to come, so that nothing moves when they arrive.
    const QSize picture = session && !session->pictureSize().isEmpty() ? session->pictureSize()
                                                                       : QSize(3, 2);
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(picture.scaled(ICON_BOX * ratio, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(QPalette::Button));
    return tileIcon(pixmap);
}

QIcon IQLooksBrowser::tileIcon(const QPixmap &pixmap)
{
    // The tile of the chosen film keeps its colours: the toolkit would tint it with the
    // selection's colour.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

void IQLooksBrowser::showTile(int profile, const QImage &tile)
{
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        tile.scaled(ICON_BOX * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    tiles.insert(profile, pixmap);
    if (QListWidgetItem *item = itemOf(profile))
        item->setIcon(tileIcon(pixmap));
}

void IQLooksBrowser::renderingFinished()
{
    requesting = false;
    // The family may have changed while the request went: its films may still be missing.
    if (missingProfiles().isEmpty())
        emit refreshed();
    else
        refresh();
}

QVector<int> IQLooksBrowser::missingProfiles() const
{
    QVector<int> missing;
    for (int profile : listedProfiles())
        if (!tiles.contains(profile))
            missing << profile;
    return missing;
}

bool IQLooksBrowser::isRefreshing() const
{
    return requesting || (editable() && isVisible() && !missingProfiles().isEmpty());
}

void IQLooksBrowser::chooseTile(const QModelIndex &index)
{
    if (!editable() || !index.isValid())
        return;
    IQFilmEngineParam look = session->look();
    look.profile = index.data(PROFILE_ROLE).toInt();
    session->setLook(look);
    markFilmInUse();
}

void IQLooksBrowser::moveKeyboardCursor(int step)
{
    const int row = std::clamp(tileList->currentRow() + step, 0, tileList->count() - 1);
    // The arrow keys only point at a tile; Enter chooses it.
    tileList->selectionModel()->setCurrentIndex(tileList->model()->index(row, 0),
                                                QItemSelectionModel::NoUpdate);
    tileList->scrollToItem(tileList->item(row));
}

bool IQLooksBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tileList && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Right to left, the strip starts at the right.
        const int rightward = tileList->isRightToLeft() ? -1 : 1;
        switch (key->key()) {
        case Qt::Key_Left:
            moveKeyboardCursor(-rightward);
            return true;
        case Qt::Key_Right:
            moveKeyboardCursor(rightward);
            return true;
        case Qt::Key_Up:
            moveKeyboardCursor(-1);
            return true;
        case Qt::Key_Down:
            moveKeyboardCursor(1);
            return true;
        case Qt::Key_Home:
            moveKeyboardCursor(-tileList->count());
            return true;
        case Qt::Key_End:
            moveKeyboardCursor(tileList->count());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            chooseTile(tileList->currentIndex());
            return true;
        default:
            break;
        }
    }
    // The strip has one row: a turn of the wheel scrolls it sideways.
    if (watched == tileList->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        if (delta.x() == 0 && delta.y() != 0) {
            QScrollBar *bar = tileList->horizontalScrollBar();
            bar->setValue(bar->value() - delta.y() * tileList->gridSize().width() / 120);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
