#include "iqfilmprocessingframe.h"

#include "applyparam.h"
#include "filmcatalog.h"
#include "iqenginecontroller.h"
#include "iqengineoperation.h"
#include "iqfilmengine.h"
#include "ui_iqfilmprocessingframe.h"

#include <QDebug>

namespace {

// Every text of the lists, as keys translated in this class's context.
const char *const familyKeys[FILM_FAMILY_COUNT] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGETIVE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_BLACK_AND_WHITE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM"),
};

const char *const contrastKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_MEDIUM_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_MEDIUM_LOW"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_LOW"),
};

const char *const saturationKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SATURATION_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SATURATION_MEDIUM_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SATURATION_MEDIUM_LOW"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SATURATION_LOW"),
};

const char *const specialKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_SPECIAL_7"),
};

const char *const grainModeKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_GRAIN_1"), // no grain
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_GRAIN_2"), // the film's own
};

// The films of each family, in list order (profile numbers upwards).
const char *const filmKeys[FILM_PROFILE_COUNT] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_7"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_8"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_9"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_10"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_11"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_12"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_7"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_8"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_9"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM_2"),
};

const char *profileKey(int profile)
{
    return filmKeys[profile - 1];
}

} // namespace

IQFilmProcessingFrame::IQFilmProcessingFrame(QWidget *parent)
    : IQProcessingFrame(parent)
    , ui(new Ui::IQFilmProcessingFrame)
    , param(std::make_shared<IQFilmEngineParam>(makeDefaultParam()))
{
    ui->setupUi(this);
    fillFixedLists();
    synchroniseWidgets();
}

IQFilmProcessingFrame::~IQFilmProcessingFrame()
{
    delete ui;
}

void IQFilmProcessingFrame::fillFixedLists()
{
    for (const char *key : familyKeys)
        ui->colorProfileCombo->addItem(tr(key));
    for (const char *key : contrastKeys)
        ui->contrastCombo->addItem(tr(key));
    for (const char *key : saturationKeys)
        ui->saturationCombo->addItem(tr(key));
    for (const char *key : specialKeys)
        ui->specialCombo->addItem(tr(key));
    for (const char *key : grainModeKeys)
        ui->grainCombo->addItem(tr(key));
    // Grain n is named after the film that owns it.
    for (int grain = 1; grain <= FILM_GRAIN_COUNT; ++grain)
        ui->grainCombo->addItem(tr(profileKey(filmProfileOfGrain(grain))));
}

void IQFilmProcessingFrame::setImage(const QImage *picture, IQEngineController *controller)
{
    IQProcessingFrame::setImage(picture, controller);
    const bool enabled = picture != nullptr;
    for (QWidget *widget :
         { static_cast<QWidget *>(ui->colorProfileCombo), static_cast<QWidget *>(ui->contrastCombo),
           static_cast<QWidget *>(ui->saturationCombo), static_cast<QWidget *>(ui->specialCombo),
           static_cast<QWidget *>(ui->intensitySlider), static_cast<QWidget *>(ui->sizeSlider) })
        widget->setEnabled(enabled);
    // The controller discards its engine with a new picture: the next change starts afresh.
    param = std::make_shared<IQFilmEngineParam>(makeDefaultParam());
    synchroniseWidgets();
    updateRestoreButton();
}

void IQFilmProcessingFrame::updateHeight(int frameHeight, int thumbnailHeight, int saveAreaHeight)
{
    setMinimumHeight(frameHeight - thumbnailHeight - saveAreaHeight);
}

void IQFilmProcessingFrame::leaveModule()
{
    param = std::make_shared<IQFilmEngineParam>(makeDefaultParam());
    if (engineController)
        pushDefaultsToEngine();
    synchroniseWidgets();
    updateRestoreButton();
}

void IQFilmProcessingFrame::pushDefaultsToEngine()
{
    applyParam(*engineController->ensureEngine(), *param);
}

void IQFilmProcessingFrame::run()
{
    engineController->startOperation(Film);
}

void IQFilmProcessingFrame::on_colorProfileCombo_currentIndexChanged(int index)
{
    if (!engineController || index == param->type)
        return;
    IQFilmEngine *engine = engineController->ensureEngine();
    const FilmFamilyInfo &family = filmFamily(index);
    param->type = index;
    engine->setFilmType(index);
    engine->setProfile(filmProfileNumber(index, family.defaultFilm));
    param->grain = filmOwnGrain(index, family.defaultFilm);
    if (param->grainMode == FILM_GRAIN_MODE_OWN)
        engine->setGrain(param->grain);
    rebuildFilmList(index, family.defaultFilm);
    param->film = family.defaultFilm;
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::on_colorProfileFilmCombo_currentIndexChanged(int index)
{
    if (!engineController || index == param->film || index < 0)
        return;
    IQFilmEngine *engine = engineController->ensureEngine();
    param->film = index;
    param->grain = filmOwnGrain(param->type, index);
    engine->setProfile(filmProfileNumber(param->type, index));
    if (param->grainMode == FILM_GRAIN_MODE_OWN)
        engine->setGrain(param->grain);
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::on_grainCombo_currentIndexChanged(int index)
{
    if (!engineController || index == param->grainMode || index < 0)
        return;
    IQFilmEngine *engine = engineController->ensureEngine();
    param->grainMode = index;
    qDebug() << "model:" << param->grain;
    if (index == FILM_GRAIN_MODE_NONE)
        param->grain = 0;
    else if (index != FILM_GRAIN_MODE_OWN)
        param->grain = index - 1;
    engine->setGrain(param->grain);
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::setLevel(int IQFilmEngineParam::*field,
                                     int (IQFilmEngine::*setter)(int), int level)
{
    if (!engineController || level == (*param).*field || level < 0)
        return;
    (*param).*field = level;
    (engineController->ensureEngine()->*setter)(level);
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::on_contrastCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::contrast, &IQFilmEngine::setContrast, index);
}

void IQFilmProcessingFrame::on_saturationCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::saturation, &IQFilmEngine::setSaturation, index);
}

void IQFilmProcessingFrame::on_specialCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::special, &IQFilmEngine::setSpecial, index);
}

void IQFilmProcessingFrame::on_intensitySlider_valueChanged(int value)
{
    if (!engineController || value == param->intensity)
        return;
    param->intensity = value;
    ui->intensityValueLabel->setText(QString::asprintf("%d", value));
    engineController->ensureEngine()->setGrainIntensity(value);
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::on_sizeSlider_valueChanged(int value)
{
    const double size = value / 10.0;
    if (!engineController || size == param->size)
        return;
    param->size = size;
    engineController->ensureEngine()->setGrainSize(size);
    ui->sizeVauleLabel->setText(QString::asprintf("%.2f", size));
    updateRestoreButton();
    run();
}

void IQFilmProcessingFrame::on_restoreButton_clicked()
{
    if (!engineController)
        return;
    param = std::make_shared<IQFilmEngineParam>(makeDefaultParam());
    pushDefaultsToEngine();
    run();
    synchroniseWidgets();
    updateRestoreButton();
}

void IQFilmProcessingFrame::rebuildFilmList(int family, int selected)
{
    ui->colorProfileCombo->setCurrentIndex(family);
    // The rebuild must raise no slot: the list is connected again once it is filled.
    disconnect(ui->colorProfileFilmCombo, nullptr, nullptr, nullptr);
    ui->colorProfileFilmCombo->clear();
    if (family == Original) {
        ui->colorProfileFilmCombo->setEnabled(false);
        ui->colorProfileFilmCombo->addItem(tr("IDS_ORIGINAL"));
    } else {
        ui->colorProfileFilmCombo->setEnabled(true);
        for (int index = 0; index < filmFamily(family).filmCount; ++index)
            ui->colorProfileFilmCombo->addItem(tr(profileKey(filmProfileNumber(family, index))));
    }
    ui->colorProfileFilmCombo->setCurrentIndex(selected);
    connect(ui->colorProfileFilmCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IQFilmProcessingFrame::on_colorProfileFilmCombo_currentIndexChanged);
}

void IQFilmProcessingFrame::synchroniseWidgets()
{
    rebuildFilmList(param->type, 0);
    ui->contrastCombo->setCurrentIndex(param->contrast);
    ui->saturationCombo->setCurrentIndex(param->saturation);
    ui->specialCombo->setCurrentIndex(param->special);
    ui->grainCombo->setCurrentIndex(param->grainMode);
    ui->intensitySlider->setValue(param->intensity, true);
    ui->intensityValueLabel->setText(QString::asprintf("%d", param->intensity));
    ui->sizeSlider->setValue(int(param->size * 10), true);
    ui->sizeVauleLabel->setText(QString::asprintf("%.2f", param->size));
}

void IQFilmProcessingFrame::updateRestoreButton()
{
    ui->restoreButton->setEnabled(image && engineController && !param->isDefault());
}
