// Shows the editing frame alone with the photos given on the command line, as a window of its
// own: for looking at the workspace (and taking screenshots of it) without the main window.
//
//   tintreel-editingframe [--size WxH] [--row N] [--family N] [--film N] [--grain N]
//                         [--before] [--actual] [--keep-busy] PHOTO...
//
// --family, --film and --grain pick a film family, a film of it and a grain list entry in the
// film panel as a user would; --before shows the before view; --keep-busy keeps the engine at
// work (for a look at the busy indicator).

#include "iqadjustingframe.h"
#include "iqeditingframe.h"
#include "iqfilmprocessingframe.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

void chooseInPanel(IQEditingFrame &frame, const QString &comboName, int index)
{
    auto *combo = frame.adjustingPanel()->filmModule()->findChild<QComboBox *>(comboName);
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        { { "size", "window size", "WxH", "1280x800" },
          { "family", "film family 0..4", "N" },
          { "film", "film index in its family", "N" },
          { "grain", "grain list entry", "N" },
          { "before", "show the before view" },
          { "row", "the strip's row to show", "N" },
          { "actual", "show the picture at actual size" },
          { "keep-busy", "keep changing the grain intensity, one run after another" } });
    parser.addPositionalArgument("photos", "photos to open");
    parser.addHelpOption();
    parser.process(app);

    IQEditingFrame frame;
    const QStringList size = parser.value("size").split('x');
    frame.resize(size.value(0).toInt(), size.value(1).toInt());
    frame.show();
    QTimer::singleShot(0, &frame, [&] {
        frame.addFiles(parser.positionalArguments());
        if (parser.isSet("row"))
            frame.findChild<QListWidget *>(QStringLiteral("fileListWidget"))
                ->setCurrentRow(parser.value("row").toInt());
        if (parser.isSet("family"))
            chooseInPanel(frame, "colorProfileCombo", parser.value("family").toInt());
        if (parser.isSet("film"))
            chooseInPanel(frame, "colorProfileFilmCombo", parser.value("film").toInt());
        if (parser.isSet("grain"))
            chooseInPanel(frame, "grainCombo", parser.value("grain").toInt());
        if (parser.isSet("before"))
            frame.beforeAfter();
        if (parser.isSet("actual"))
            frame.zoomActual();
    });
    // For a screenshot of the busy indicator: a new run as soon as one has reported.
    QTimer busy;
    if (parser.isSet("keep-busy")) {
        QObject::connect(&busy, &QTimer::timeout, &frame, [&] {
            auto *intensity = frame.adjustingPanel()->filmModule()->findChild<QSlider *>(
                QStringLiteral("intensitySlider"));
            if (intensity && !frame.image()->isNull())
                QMetaObject::invokeMethod(intensity, "setValue",
                                          Q_ARG(int, intensity->value() == 100 ? 120 : 100),
                                          Q_ARG(bool, false));
        });
        busy.start(30);
    }
    return app.exec();
}
