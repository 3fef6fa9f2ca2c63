// Takes the help pages' pictures of the window in one language: the real main window, set up as
// the program sets itself up, driven through its own widgets, each scene grabbed once it has
// settled. Runs on any platform plug-in, offscreen included.
//
//   tintreel-helpshots CODE FOLDER FLOWERS PHOTO...
//
// CODE is a catalogue code (de, jp, zh_TW ...); the pictures go to FOLDER as import-screen,
// editing-screen, film-previews, presets, split-view and batch (.jpg). FLOWERS is shown first;
// all the photos go to the batch.

#include "appsetup.h"
#include "iqadjustingframe.h"
#include "iqbatchdialog.h"
#include "iqeditingframe.h"
#include "iqfilmprocessingframe.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtPlugin>

#include <cstdio>
#include <functional>

// Imports a statically linked Qt plug-in so that a static build can find it at run time.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// Every picture is scaled to this width, keeping its aspect ratio.
constexpr int PICTURE_WIDTH = 960;
constexpr int JPEG_QUALITY = 82;
// Default time a scene gets to render and repaint before it is grabbed.
constexpr int SETTLE_MS = 2500;

// Turns the catalogue code into a Qt locale name. Some codes are not ISO codes ("jp" gives ja_JP,
// "du" gives nl_NL). Any unknown code falls back to en_US.
QLocale localeOf(const QString &code)
{
    static const QHash<QString, QString> names = {
        { "ae", "ar_EG" },    { "cn", "zh_CN" }, { "da", "da_DK" }, { "de", "de_DE" },
        { "du", "nl_NL" },    { "en", "en_US" }, { "fr", "fr_FR" }, { "gr", "el_GR" },
        { "it", "it_IT" },    { "jp", "ja_JP" }, { "no", "nb_NO" }, { "pr", "pt_BR" },
        { "ru", "ru_RU" },    { "sp", "es_ES" }, { "sw", "sv_SE" }, { "tk", "tr_TR" },
        { "zh_TW", "zh_TW" },
    };
    return QLocale(names.value(code, QStringLiteral("en_US")));
}

// Runs a local event loop rather than sleeping, so timers, repaints and queued results keep being
// processed while the tool waits.
void settle(int milliseconds = SETTLE_MS)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Polls done every 50 ms. After limitMs of waiting it just returns, and the caller goes on with
// whatever the window shows. The count covers only the settle time, not the time spent in done().
void waitUntil(const std::function<bool()> &done, int limitMs = 60000)
{
    for (int waited = 0; !done() && waited < limitMs; waited += 50)
        settle(50);
}

bool savePicture(const QPixmap &picture, const QString &path)
{
    // Smooth scaling to 960 wide, then RGB32 drops any alpha channel before the JPEG encoder sees
    // the image.
    const QImage scaled = picture.toImage().scaledToWidth(PICTURE_WIDTH, Qt::SmoothTransformation);
    const bool saved
        = scaled.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", JPEG_QUALITY);
    // The outcome goes to stderr per file, so a failed picture is named even though the run goes
    // on.
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

void chooseInPanel(MainWindow &window, const char *listName, int index)
{
    // The combo is found by object name. A missing widget is skipped silently, so a renamed widget
    // gives a wrong picture rather than a crash.
    auto *list = window.editingFrame()->adjustingPanel()->filmModule()->findChild<QComboBox *>(
        QLatin1String(listName));
    if (list)
        list->setCurrentIndex(index);
}

void chooseFilm(MainWindow &window, int family, const QString &film)
{
    // Sets the family first, then picks the film by its shown text. If findText finds nothing it
    // returns -1, which leaves the film combo with no selection.
    chooseInPanel(window, "colorProfileCombo", family);
    auto *films = window.editingFrame()->adjustingPanel()->filmModule()->findChild<QComboBox *>(
        QStringLiteral("colorProfileFilmCombo"));
    if (films)
        films->setCurrentIndex(films->findText(film));
}

void clickPreset(MainWindow &window, const char *key)
{
    auto *list = window.findChild<QListWidget *>(QStringLiteral("presetsList"));
    // The key is translated in the IQPresetsBox context, so the match is on the text shown in the
    // current language.
    const QString shown = QCoreApplication::translate("IQPresetsBox", key);
    const QList<QListWidgetItem *> items = list ? list->findItems(shown, Qt::MatchExactly)
                                                : QList<QListWidgetItem *>();
    if (!items.isEmpty())
        emit list->itemClicked(items.first());
}

// A dialog over the window, as the screen shows it.
QPixmap windowWithDialog(QWidget &window, QWidget &dialog)
{
    // The window grab does not contain the dialog, which is its own window. So the dialog's own
    // grab is painted at its offset. Example: dialog at global (300,200) and window at (100,50)
    // draw at (200,150). A teal outline is drawn on the dialog's edge.
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    const QPoint at = dialog.mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
    painter.drawPixmap(at, dialog.grab());
    painter.setPen(QColor(0x00, 0xBB, 0x9E));
    painter.drawRect(QRect(at, dialog.size()).adjusted(-1, -1, 0, 0));
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Skips the program name. CODE, FOLDER and at least one photo are needed.
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: tintreel-helpshots CODE FOLDER FLOWERS PHOTO...\n");
        return 2;
    }
    const QString code = arguments.at(0);
    const QDir folder(arguments.at(1));
    const QStringList photos = arguments.mid(2);
    // Creates FOLDER if it does not exist yet.
    folder.mkpath(QStringLiteral("."));

    applyApplicationLook();
    // The default locale is set before the translations are loaded, in the order the program sets
    // itself up.
    QLocale::setDefault(localeOf(code));
    loadTranslations();

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    // A short wait so the freshly shown window has painted before the first grab.
    settle(500);
    // A failed save does not stop the run. allWritten only gathers the results for the exit code.
    bool allWritten = savePicture(window.grab(), folder.filePath("import-screen.jpg"));

    window.importFiles(photos);
    // Waits, at most 60 s, until the editor holds a decoded image of the first photo.
    waitUntil([&] { return !window.editingFrame()->image()->isNull(); });
    chooseFilm(window, 1, QStringLiteral("Fuji Velvia 50"));
    window.editingFrame()->setLooksBrowserShown(false);
    // The second beforeAfter call, after the grab, undoes this one before the next scene.
    window.editingFrame()->beforeAfter();
    settle();
    allWritten &= savePicture(window.grab(), folder.filePath("editing-screen.jpg"));
    window.editingFrame()->beforeAfter();

    window.editingFrame()->setLooksBrowserShown(true);
    // The scene with the looks browser gets twice the usual settling time.
    settle(2 * SETTLE_MS);
    allWritten &= savePicture(window.grab(), folder.filePath("film-previews.jpg"));

    clickPreset(window, "IDS_PRESET_CLASSIC_BW");
    settle();
    allWritten &= savePicture(window.grab(), folder.filePath("presets.jpg"));

    // Chooses the film again after the preset has changed the look, so the split view shows the
    // film.
    chooseFilm(window, 1, QStringLiteral("Fuji Velvia 50"));
    window.editingFrame()->setSplitView(true);
    settle();
    allWritten &= savePicture(window.grab(), folder.filePath("split-view.jpg"));
    window.editingFrame()->setSplitView(false);

    // The batch at work, a third of the way through.
    QTemporaryDir output;
    // The batch is opened through its action, as a user would; the dialog is fetched afterwards.
    if (auto *batch = window.findChild<QAction *>(QStringLiteral("batchAction")))
        batch->trigger();
    IQBatchDialog *dialog = window.batchDialog();
    if (dialog) {
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("batchFolderEdit")))
            edit->setText(output.path());
        if (auto *start = dialog->findChild<QPushButton *>(QStringLiteral("batchStartButton")))
            start->click();
        auto *progress = dialog->findChild<QProgressBar *>(QStringLiteral("batchProgress"));
        // Waits for a third of the run, for example value 3 of maximum 9. With no progress bar
        // this waits out the full 60 s limit.
        waitUntil([&] { return progress && progress->value() * 3 >= progress->maximum(); });
        // A window manager grows the dialog to its contents; the offscreen platform does not.
        dialog->resize(dialog->sizeHint().expandedTo(dialog->size()));
        settle(200);
        allWritten &= savePicture(windowWithDialog(window, *dialog), folder.filePath("batch.jpg"));
        // Waits for the batch to end, so the dialog is closed and the temporary output folder
        // removed at the end of main only once all photos are written.
        waitUntil([&] { return progress && progress->value() >= progress->maximum(); });
        dialog->close();
    }
    // The && binds before ?:. The exit code is 0 only when every picture was saved and the batch
    // dialog existed.
    return allWritten && dialog ? 0 : 1;
}
