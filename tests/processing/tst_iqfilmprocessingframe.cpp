// The film panel driven through its own widgets, with a real engine controller.

#include "filmcatalog.h"
#include "iqadjustingframe.h"
#include "iqenginecontroller.h"
#include "iqfilmengine.h"
#include "iqfilmprocessingframe.h"
#include "qcontinuesslider.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QImage testPicture()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    return image;
}

} // namespace

class tst_IQFilmProcessingFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void familyPicksItsDefaultFilm_data();
    void familyPicksItsDefaultFilm();
    void ownGrainFollowsTheFilm();
    void noGrainThenOwnGrainKeepsNone();
    void grainChosenFromTheList();
    void originalClearsTheFilm();
    void changeStartsOneRun_data();
    void changeStartsOneRun();
    void labelsShowTheValues();
    void restoreOnlyOffTheDefault();
    void withoutControllerNothingHappens();
    void adjustingFrameThumbnailAndSave();

private:
    QComboBox *combo(const char *name) const
    {
        return panel->findChild<QComboBox *>(QLatin1String(name));
    }
    QContinuesSlider *slider(const char *name) const
    {
        return panel->findChild<QContinuesSlider *>(QLatin1String(name));
    }
    QPushButton *restoreButton() const
    {
        return panel->findChild<QPushButton *>(QStringLiteral("restoreButton"));
    }
    IQFilmEngine *engine() const { return controller->ensureEngine(); }
    void waitForRuns() { QTRY_VERIFY(!controller->isBusy()); }

    QImage picture;
    std::unique_ptr<IQEngineController> controller;
    std::unique_ptr<IQFilmProcessingFrame> panel;
};

void tst_IQFilmProcessingFrame::init()
{
    picture = testPicture();
    controller = std::make_unique<IQEngineController>();
    controller->setImage(picture);
    panel = std::make_unique<IQFilmProcessingFrame>();
    panel->leaveModule();
    panel->setImage(&picture, controller.get());
}

void tst_IQFilmProcessingFrame::cleanup()
{
    panel.reset();
    controller.reset();
}

void tst_IQFilmProcessingFrame::familyPicksItsDefaultFilm_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("film");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("grain");
    QTest::addColumn<int>("films");
    QTest::newRow("colour positive: Fuji Astia 100F") << 1 << 4 << 5 << 5 << 12;
    QTest::newRow("colour negative: Fuji Superia Reala 100") << 2 << 2 << 15 << 10 << 5;
    QTest::newRow("black and white: Kodak Tri-X 400") << 3 << 1 << 19 << 14 << 9;
    QTest::newRow("cross processed: Kodak Elite 100") << 4 << 0 << 27 << 22 << 2;
}

void tst_IQFilmProcessingFrame::familyPicksItsDefaultFilm()
{
    QFETCH(int, family);
    QFETCH(int, film);
    QFETCH(int, profile);
    QFETCH(int, grain);
    QFETCH(int, films);
    combo("colorProfileCombo")->setCurrentIndex(family);
    const IQFilmEngineParam &settings = panel->settings();
    QCOMPARE(settings.type, family);
    QCOMPARE(settings.film, film);
    QCOMPARE(filmProfileOfParam(settings), profile);
    QCOMPARE(settings.grain, grain);
    QCOMPARE(engine()->param().type, family);
    QCOMPARE(engine()->param().grain, grain); // the grain list stands at the film's own
    QCOMPARE(combo("colorProfileFilmCombo")->count(), films);
    QCOMPARE(combo("colorProfileFilmCombo")->currentIndex(), film);
    QVERIFY(combo("colorProfileFilmCombo")->isEnabled());
    waitForRuns();
}

void tst_IQFilmProcessingFrame::ownGrainFollowsTheFilm()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    combo("colorProfileFilmCombo")->setCurrentIndex(0); // Kodak Ektachrome 100VS
    QCOMPARE(filmProfileOfParam(panel->settings()), 1);
    QCOMPARE(engine()->param().grain, 1);
    combo("colorProfileFilmCombo")->setCurrentIndex(8); // a Generic slide: no grain of its own
    QCOMPARE(engine()->param().grain, 0);
    combo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    combo("colorProfileFilmCombo")->setCurrentIndex(5); // Ilford XP2
    QCOMPARE(engine()->param().grain, 18);
    waitForRuns();
}

void tst_IQFilmProcessingFrame::noGrainThenOwnGrainKeepsNone()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorNegative);
    QCOMPARE(engine()->param().grain, 10);
    combo("grainCombo")->setCurrentIndex(FILM_GRAIN_MODE_NONE);
    QCOMPARE(panel->settings().grain, 0);
    QCOMPARE(engine()->param().grain, 0);
    // Back to the film's own: none until a film is chosen again.
    combo("grainCombo")->setCurrentIndex(FILM_GRAIN_MODE_OWN);
    QCOMPARE(engine()->param().grain, 0);
    combo("colorProfileFilmCombo")->setCurrentIndex(0);
    QCOMPARE(engine()->param().grain, 8);
    waitForRuns();
}

void tst_IQFilmProcessingFrame::grainChosenFromTheList()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    combo("grainCombo")->setCurrentIndex(filmGrainModeOfNumber(20));
    QCOMPARE(engine()->param().grain, 20);
    // Another film keeps the chosen grain in the engine.
    combo("colorProfileFilmCombo")->setCurrentIndex(0);
    QCOMPARE(engine()->param().grain, 20);
    QCOMPARE(combo("grainCombo")->count(), 25);
    waitForRuns();
}

void tst_IQFilmProcessingFrame::originalClearsTheFilm()
{
    combo("colorProfileCombo")->setCurrentIndex(CrossProcessed);
    combo("colorProfileCombo")->setCurrentIndex(Original);
    QCOMPARE(filmProfileOfParam(panel->settings()), 0);
    QCOMPARE(engine()->param().grain, 0);
    QCOMPARE(combo("colorProfileFilmCombo")->count(), 1);
    QVERIFY(!combo("colorProfileFilmCombo")->isEnabled());
    waitForRuns();
}

void tst_IQFilmProcessingFrame::changeStartsOneRun_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("runs");
    QTest::newRow("new contrast") << "contrastCombo" << 2 << true;
    QTest::newRow("the contrast shown") << "contrastCombo" << 0 << false;
    QTest::newRow("new saturation") << "saturationCombo" << 1 << true;
    QTest::newRow("new toning") << "specialCombo" << 7 << true;
    QTest::newRow("the family shown") << "colorProfileCombo" << 0 << false;
    QTest::newRow("the grain entry shown") << "grainCombo" << 1 << false;
    QTest::newRow("new intensity") << "intensitySlider" << 150 << true;
    QTest::newRow("the intensity shown") << "intensitySlider" << 100 << false;
    QTest::newRow("new size") << "sizeSlider" << 35 << true;
    QTest::newRow("the size shown") << "sizeSlider" << 10 << false;
}

void tst_IQFilmProcessingFrame::changeStartsOneRun()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(bool, runs);
    QSignalSpy results(controller.get(), &IQEngineController::processBGRFinished);
    if (auto *box = panel->findChild<QComboBox *>(widget))
        box->setCurrentIndex(value);
    else
        panel->findChild<QContinuesSlider *>(widget)->setValue(value);
    // A run is queued at once when the change is accepted.
    QCOMPARE(controller->isBusy(), runs);
    if (runs) {
        QVERIFY(results.wait());
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.at(0).at(1).toInt(), 0);
    }
    waitForRuns();
}

void tst_IQFilmProcessingFrame::labelsShowTheValues()
{
    slider("intensitySlider")->setValue(7);
    QCOMPARE(panel->findChild<QLabel *>("intensityValueLabel")->text(), QStringLiteral("7"));
    slider("sizeSlider")->setValue(80);
    QCOMPARE(panel->findChild<QLabel *>("sizeVauleLabel")->text(), QStringLiteral("8.00"));
    QCOMPARE(engine()->param().size, 8.0);
    waitForRuns();
}

void tst_IQFilmProcessingFrame::restoreOnlyOffTheDefault()
{
    QVERIFY(!restoreButton()->isEnabled());
    slider("sizeSlider")->setValue(40); // the grain size alone is still the default look
    QVERIFY(!restoreButton()->isEnabled());
    combo("contrastCombo")->setCurrentIndex(3);
    combo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(restoreButton()->isEnabled());
    waitForRuns();

    QSignalSpy results(controller.get(), &IQEngineController::processBGRFinished);
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    QVERIFY(panel->settings().isDefault());
    QVERIFY(!restoreButton()->isEnabled());
    QCOMPARE(combo("contrastCombo")->currentIndex(), 0);
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), 0);
    QCOMPARE(engine()->param().contrast, 0);
    QCOMPARE(engine()->param().grain, 0);
    QCOMPARE(engine()->param().size, 1.0);
    QVERIFY(results.wait());
    // Restored means the picture as read.
    const IQBGRData *restored = results.at(0).at(0).value<const IQBGRData *>();
    QVERIFY(restored);
    QCOMPARE(restored->data[0], uchar(qBlue(picture.pixel(0, 0))));
}

void tst_IQFilmProcessingFrame::withoutControllerNothingHappens()
{
    IQFilmProcessingFrame lone;
    lone.leaveModule();
    lone.findChild<QComboBox *>("colorProfileCombo")->setCurrentIndex(ColorPositive);
    lone.findChild<QComboBox *>("contrastCombo")->setCurrentIndex(2);
    QVERIFY(lone.settings().isDefault());
    QVERIFY(!lone.findChild<QPushButton *>("restoreButton")->isEnabled());
    QCOMPARE(lone.findChild<QComboBox *>("colorProfileFilmCombo")->count(), 1);
}

void tst_IQFilmProcessingFrame::adjustingFrameThumbnailAndSave()
{
    IQAdjustingFrame frame;
    frame.resize(300, 700);
    auto *label = frame.findChild<QLabel *>("imageThumbLabel");
    label->resize(200, 120);
    QImage large(4000, 3000, QImage::Format_ARGB32);
    large.fill(Qt::red);
    frame.setImage(&large, controller.get());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    auto *save = frame.findChild<QPushButton *>("saveButton");
    QVERIFY(save->isEnabled());
    const QImage none;
    frame.setImage(&none, controller.get());
    QVERIFY(!save->isEnabled());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 120));

    // Save As without an owner does nothing (with one, the editing frame's tests show it).
    QSignalSpy saves(&frame, &IQAdjustingFrame::saveRequested);
    frame.setImage(&large, controller.get());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saves.size(), 0);
    QCOMPARE(frame.findChildren<IQFilmProcessingFrame *>().size(), 1);
    QVERIFY(!frame.filmModule()->isHidden());
}

QTEST_MAIN(tst_IQFilmProcessingFrame)
#include "tst_iqfilmprocessingframe.moc"
