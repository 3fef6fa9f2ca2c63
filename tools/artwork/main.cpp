// Draws the application's own images: the indicator images of the dark style sheet and the
// application icon at the sizes the desktop uses. The images are committed; run this after
// changing a drawing:
//
//   artwork <repository>/resources

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

// The dark palette: TEXT for arrows, PANEL as the box fill, BORDER as the disabled outline and
// HIGH as the accent of ticks, dots and the icon's frame; the DISABLED_ pair replaces mark and
// fill colours in the disabled variants.
const QColor TEXT(0xDC, 0xDC, 0xDC);
const QColor PANEL(0x44, 0x44, 0x44);
const QColor BORDER(0x24, 0x24, 0x24);
const QColor HIGH(0x00, 0xBB, 0x9E);
const QColor DISABLED_TEXT(0x80, 0x80, 0x80);
const QColor DISABLED_PANEL(0x36, 0x36, 0x36);

// Reports the failing path on stderr and returns false instead of stopping, so main goes on
// writing the other images and only turns the failure into exit status 1.
bool save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Every image starts fully transparent, in premultiplied ARGB with antialiasing on, so only what
// draw paints is visible; the painter is local, so painting ends when this returns.
QImage canvas(int width, int height, const std::function<void(QPainter &)> &draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// Any state other than 1 or 2 draws an empty box, like 0.
QImage checkBox(bool enabled, int state) // 0 unchecked, 1 checked, 2 partly
{
    return canvas(15, 15, [=](QPainter &p) {
        p.setPen(QPen(enabled ? QColor(0x5A, 0x5A, 0x5A) : BORDER, 1));
        p.setBrush(enabled ? PANEL : DISABLED_PANEL);
        // The outline sits on half-pixel coordinates: a 1-pixel pen centred on x 0.5 covers
        // exactly pixel column 0, and 0.5 + 14 = 14.5 puts the far edge on column 14, so the 15 by
        // 15 image is used edge to edge with crisp lines.
        p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2.5, 2.5);
        const QColor mark = enabled ? HIGH : DISABLED_TEXT;
        if (state == 1) {
            QPainterPath tick;
            // The tick runs from the left middle down to (6.3, 10.4) and up to the top right;
            // round caps and joins keep the 2-pixel stroke from ending in square corners.
            tick.moveTo(3.5, 7.5);
            tick.lineTo(6.3, 10.4);
            tick.lineTo(11.5, 4.5);
            p.setPen(QPen(mark, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        } else if (state == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            // The partial mark is an 8 by 2.5 bar centred horizontally: 3.5 + 8 / 2 = 7.5, the
            // same centre as the box at 0.5 + 14 / 2.
            p.drawRoundedRect(QRectF(3.5, 6.5, 8, 2.5), 1, 1);
        }
    });
}

QImage radioButton(bool enabled, bool checked)
{
    return canvas(15, 15, [=](QPainter &p) {
        p.setPen(QPen(enabled ? QColor(0x5A, 0x5A, 0x5A) : BORDER, 1));
        p.setBrush(enabled ? PANEL : DISABLED_PANEL);
        p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? HIGH : DISABLED_TEXT);
            // The dot is 7 across from (4, 4), so its centre is 4 + 3.5 = 7.5, matching the ring's
            // centre.
            p.drawEllipse(QRectF(4, 4, 7, 7));
        }
    });
}

// A small solid triangle pointing `direction` (0 up, 1 right, 2 down, 3 left).
QImage arrow(int width, int height, int direction, const QColor &colour)
{
    return canvas(width, height, [=](QPainter &p) {
        // Each vertex stays one pixel in from the image's edge so the antialiased edges are not
        // cut off; a 10 by 6 downward arrow gets (1, 1), (5, 5) and (9, 1).
        const double w = width, h = height, inset = 1.0;
        QPolygonF triangle;
        switch (direction) {
        case 0:
            triangle << QPointF(inset, h - inset) << QPointF(w / 2, inset)
                     << QPointF(w - inset, h - inset);
            break;
        case 1:
            triangle << QPointF(inset, inset) << QPointF(w - inset, h / 2)
                     << QPointF(inset, h - inset);
            break;
        case 2:
            triangle << QPointF(inset, inset) << QPointF(w / 2, h - inset)
                     << QPointF(w - inset, inset);
            break;
        // Any direction other than 0, 1 or 2 draws the left-pointing triangle.
        default:
            triangle << QPointF(w - inset, inset) << QPointF(inset, h / 2)
                     << QPointF(w - inset, h - inset);
            break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(triangle);
    });
}

// The icon: a dark tile crossed by a strip of film, in whose frame a warm sun sets over a cool
// sea, the way a colour slide renders it.
QImage icon(int side)
{
    return canvas(side, side, [=](QPainter &p) {
        // The icon is drawn on a 256-unit grid and scaled to side, so every size shares one
        // drawing; at side 16 one unit is 1/16 of a pixel.
        p.scale(side / 256.0, side / 256.0);
        QLinearGradient tile(0, 0, 0, 256);
        tile.setColorAt(0, QColor(0x3A, 0x3A, 0x3A));
        tile.setColorAt(1, QColor(0x1C, 0x1C, 0x1C));
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

        // The strip, with its perforations above and below the frame.
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawRect(QRectF(8, 60, 240, 136));
        p.setBrush(QColor(0xDC, 0xDC, 0xDC, 200));
        // Eight holes 29 units apart from x 18: the last spans 18 + 7 * 29 = 221 to 237, inside
        // the strip's 8 to 248.
        for (int i = 0; i < 8; ++i) {
            p.drawRoundedRect(QRectF(18 + i * 29, 68, 16, 14), 3, 3);
            p.drawRoundedRect(QRectF(18 + i * 29, 174, 16, 14), 3, 3);
        }

        // The frame: sky, sun and sea.
        const QRectF frame(30, 90, 196, 76);
        QPainterPath clip;
        clip.addRoundedRect(frame, 6, 6);
        // Clipping to the rounded frame keeps the square gradient fill and the sun, whose 30-unit
        // radius reaches y 167, past the frame's bottom at 90 + 76 = 166, inside the rounded
        // corners.
        p.setClipPath(clip);
        QLinearGradient sky(0, frame.top(), 0, frame.bottom());
        sky.setColorAt(0, QColor(0xF5, 0x8A, 0x3C));
        // The 0.62 and 0.63 stops make an almost hard horizon at about 90 + 0.625 * 76 = 137.5,
        // through the sun's centre at y 137.
        sky.setColorAt(0.62, QColor(0xF9, 0xC7, 0x6A));
        sky.setColorAt(0.63, QColor(0x00, 0x8C, 0x79));
        sky.setColorAt(1, QColor(0x00, 0x4E, 0x48));
        p.fillRect(frame, sky);
        QRadialGradient sun(QPointF(128, 137), 30);
        sun.setColorAt(0, QColor(0xFF, 0xF4, 0xD6));
        sun.setColorAt(0.7, QColor(0xFF, 0xD8, 0x80));
        sun.setColorAt(1, QColor(0xFF, 0xD8, 0x80, 0));
        p.setBrush(sun);
        p.drawEllipse(QPointF(128, 137), 30, 30);
        // Clipping is turned off so the accent stroke below, which straddles the frame's edge, is
        // drawn in full.
        p.setClipping(false);

        // A thin accent round the frame, the colour of the application's selections.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(HIGH, 3));
        p.drawRoundedRect(frame, 6, 6);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // QGuiApplication takes argc by reference and removes the options Qt itself recognises, so the
    // count checked below is of this tool's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork <repository>/resources\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QString indicators = resources.filePath(QStringLiteral("qss/psblack/"));
    const QString icons = resources.filePath(QStringLiteral("icons/"));
    // mkpath creates any missing parent folders too; its result is not checked, so a folder that
    // cannot be made shows up as failed saves.
    QDir().mkpath(indicators);
    QDir().mkpath(icons);

    struct Named
    {
        const char *name;
        QImage image;
    };
    // Every image is drawn before any is written; each entry pairs a file name under qss/psblack
    // with its drawing, and several names reuse the same drawing in other colours or sizes.
    const Named images[] = {
        { "checkbox_unchecked.png", checkBox(true, 0) },
        { "checkbox_checked.png", checkBox(true, 1) },
        { "checkbox_parcial.png", checkBox(true, 2) },
        { "checkbox_unchecked_disable.png", checkBox(false, 0) },
        { "checkbox_checked_disable.png", checkBox(false, 1) },
        { "checkbox_parcial_disable.png", checkBox(false, 2) },
        { "radiobutton_unchecked.png", radioButton(true, false) },
        { "radiobutton_checked.png", radioButton(true, true) },
        { "radiobutton_unchecked_disable.png", radioButton(false, false) },
        { "radiobutton_checked_disable.png", radioButton(false, true) },
        { "add_top.png", arrow(10, 6, 0, TEXT) },
        { "add_bottom.png", arrow(10, 6, 2, TEXT) },
        { "combo_down.png", arrow(10, 6, 2, TEXT) },
        { "combo_down_disable.png", arrow(10, 6, 2, DISABLED_TEXT) },
        { "branch_close.png", arrow(8, 10, 1, TEXT) },
        { "branch_open.png", arrow(10, 8, 2, TEXT) },
        { "calendar_prevmonth.png", arrow(10, 12, 3, TEXT) },
        { "calendar_nextmonth.png", arrow(10, 12, 1, TEXT) },
    };
    bool written = true;
    for (const Named &named : images)
        written = save(named.image, indicators + QLatin1String(named.name)) && written;
    // The icon is drawn afresh at each size rather than scaled from one bitmap, and named by its
    // side, e.g. tintreel-48.png.
    for (int side : { 16, 24, 32, 48, 64, 128, 256, 512 })
        written = save(icon(side), icons + QStringLiteral("tintreel-%1.png").arg(side)) && written;
    return written ? 0 : 1;
}
