#ifndef IQIMAGEDISPLAYCONTROLLER_H
#define IQIMAGEDISPLAYCONTROLLER_H

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <memory>

class IQImageItem;
class IQImageScene;
class IQScaledTiles;
class QGraphicsView;
class QPainter;
class QScrollBar;

// Drives one image view: keeps the picture at full resolution, shows it at a scale with the
// middle of the view kept in place when the scale changes, copies engine results into the
// picture, and reports every scroll movement so that the other view can follow.
//
// What is shown is the picture smoothly scaled to the rounded product of its size and the scale,
// the toolkit's pixels at every scale. Seen whole at a smaller size (at the fit scale), it is one
// pixmap made from the picture itself when it is opaque, without a full-size conversion.
// Otherwise only what the view paints is drawn: from the picture itself at its own size, from
// shrunk or enlarged tiles at other sizes, so that zooming and scrolling cost what is seen
// whatever the picture's size.
class IQImageDisplayController : public QObject
{
    Q_OBJECT

public:
    explicit IQImageDisplayController(QGraphicsView *view);
    ~IQImageDisplayController() override;

    // Shows a new picture at scale 1.0.
    void setImage(const QImage &image);
    // Shows `first`, a smaller picture of a photo whose full picture of `fullSize` is being read,
    // where and as large as that full picture will be shown at `scale`. Only to look at: the
    // controller's picture stays as it is until setImage brings the full one, and a scale
    // change meanwhile moves the first picture with it.
    void showFirstPicture(const QImage &first, const QSize &fullSize, double scale);
    // Shows the picture again in place of the first picture of a read that was abandoned.
    void dropFirstPicture();
    bool isShowingFirstPicture() const { return !firstPicture.isNull(); }
    // Absolute scale; nothing without a picture.
    void setScale(double scale);
    // Relative scale, keeping the middle of the view in place.
    void zoomBy(double factor);
    // The vertical scroll bar first, then the horizontal one.
    void setScrollValue(int x, int y);
    // Copies a result of three bytes per pixel (the picture's own size) into the picture,
    // keeping alpha, and redraws at the unchanged scale and scroll position. The buffer is only
    // read during the call. False when there is no picture or no memory for the picture's own
    // copy: the view then shows what it showed.
    bool updatePixels(const uchar *data, int width, int height, int bytesPerLine);

    QImage *image() { return &picture; }
    QGraphicsView *view() const { return graphicsView; }
    double scale() const { return currentScale; }
    // The whole picture as shown at the current scale. Made on request where a view draws only
    // what it shows: for a caller that wants all of it.
    QPixmap displayPixmap() const;
    QSize shownSize() const { return shown; }
    // Draws the part `area` (view pixels) of the picture as shown, at its own place.
    void paintShownPart(QPainter *painter, const QRectF &area) const;
    IQImageScene *imageScene() const { return scene; }
    const IQScaledTiles &scaledTiles() const { return *tiles; }
    // Two views that show one picture at one scale make its pixmap or tiles once: this
    // controller takes the other's last scaled pixmap when it is of the same picture and size,
    // and the two keep their tiles together.
    void shareScaledPixmapsWith(IQImageDisplayController *other);

    // Gives back what was drawn of the picture in parts, at every scale: the next paint draws
    // afresh. A new picture does it of itself.
    void forgetShownParts();

    // A comparison inside this view with the picture that `original` shows, which the caller
    // keeps at this view's scale: left of a divider the user drags (split), or whole while
    // showingOriginal. The divider's place is a fraction 0..1 of the picture's width.
    void compareWith(IQImageDisplayController *original);
    void setSplit(bool on);
    bool isSplit() const { return split; }
    void setSplitPosition(double fraction);
    double splitPosition() const { return splitFraction; }
    void setShowingOriginal(bool on);
    bool isShowingOriginal() const { return showingOriginal; }

signals:
    void controllerScrollValueChanged(IQImageDisplayController *displayController, int x, int y);
    // The user dragged the divider.
    void splitPositionChanged(double fraction);

private:
    void redraw();
    void updateComparison();
    QPixmap scaledPixmap(const QImage &source, const QSize &size) const;
    QSize displaySize() const;
    QSize shownSizeOf(const QSize &pictureSize) const;
    void showDisplay();
    bool drawsInParts(const QSize &size) const;
    void refreshDisplaySource();
    QImage displaySource() const;
    void rescale(double scale, double factor);
    static void recentre(QScrollBar *bar, int value, double factor);

    QGraphicsView *graphicsView; // not owned
    QImage picture;
    // A photo's first picture while its full picture is read, and that full picture's size.
    QImage firstPicture;
    QSize firstPictureFullSize;
    // Where the picture was shown before the first picture came, to go back to.
    double scaleBeforeFirstPicture = 1.0;
    QPoint scrollBeforeFirstPicture;
    IQImageScene *scene;
    QSize shown;
    // Whether the picture is drawn part by part as the view paints it, settled at each redraw.
    bool inParts = false;
    // The picture shown whole at a smaller size; null when it is drawn in parts.
    QPixmap display;
    double currentScale = 1.0;
    IQImageItem *pictureItem; // owned by the scene
    // A picture with transparency is shown from a premultiplied copy, as its pixmap would hold
    // it; an opaque one from its own pixels.
    QImage premultiplied;
    bool opaque = true;
    struct ScaledPixmap
    {
        qint64 pictureKey = 0;
        QSize size;
        QPixmap pixmap;
    };
    // The last pixmap made, of this view's picture or its partner's.
    std::shared_ptr<ScaledPixmap> lastMade = std::make_shared<ScaledPixmap>();
    std::shared_ptr<IQScaledTiles> tiles;
    IQImageDisplayController *comparedWith = nullptr; // not owned
    bool split = false;
    double splitFraction = 0.5;
    bool showingOriginal = false;
};

#endif // IQIMAGEDISPLAYCONTROLLER_H
