/*
 * Shows and edits the film look of the photo on show: family and film, contrast, saturation and
 * special levels, grain, intensity, size, film format, strength, and a presets box. The look lives
 * in the edit session. synchroniseWidgets copies it into the widgets under signal blockers. Each
 * user change goes through changeLook, which copies the session's look, alters it and sets it
 * back. The session's lookChanged signal then resynchronises the panel. editable gates every
 * change: it needs a session, a readable picture and a session in the Read state.
 */
#include "iqfilmprocessingframe.h"

#include "filmcatalog.h"
#include "filmtexts.h"
#include "iqeditsession.h"
#include "iqpresetsbox.h"
#include "qcontinuesslider.h"
#include "ui_iqfilmprocessingframe.h"

#include <QComboBox>
#include <QDebug>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Every other text of the lists, as keys translated in this class's context.
const char *const contrastKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_MEDIUM_HIGH"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_MEDIUM_LOW"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CONTRAST_LOW"),
};

// As with the contrast list, a list's index is the level it sets, with 0 for Original.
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

// This list has one entry more than FILM_FORMAT_COUNT, and a list index is stored as filmFormat
// unchanged.
const char *const filmFormatKeys[FILM_FORMAT_COUNT + 1] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_FORMAT_AUTOMATIC"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_FORMAT_35MM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_FORMAT_6X6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_FORMAT_4X5"),
};

// These two entries come before the per-film grains, which grainListIndex and
// grainChoiceOfListIndex count on.
const char *const grainModeKeys[] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_GRAIN_1"), // no grain
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_GRAIN_2"), // the film's own
};

} // namespace

IQFilmProcessingFrame::IQFilmProcessingFrame(QWidget *parent)
    : IQProcessingFrame(parent), ui(new Ui::IQFilmProcessingFrame)
{
    ui->setupUi(this);
    fillFixedLists();
    addStrengthControl();
    addFilmFormatControl();
    addPresetsBox();
    scrollPanelWithTheWheel();
    // Synchronising and enabling come last because they use strengthSlider, filmFormatCombo and
    // presetsBox, which the steps above create. The wheel filter is installed after the format
    // list is added, so that list is covered too.
    synchroniseWidgets();
    updateEnabled();
}

namespace {

// The style sheet's padding is not in the list's own size hint: measured from the field the
// style leaves for the text, with room for the label's own margins.
int widthForLongestEntry(const QComboBox *list)
{
    constexpr int LABEL_MARGINS = 6;
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = qMax(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // Example: a 130-pixel list whose text field is 100 pixels wide has 30 pixels of frame and
    // arrow. A longest entry 150 pixels wide then needs 150 + 30 + 6 = 186 pixels.
    return longest + (list->width() - field.width()) + LABEL_MARGINS;
}

} // namespace

// Every entry of every list shows whole, in every language and font: the panel widens by what the
// narrowest fit lacks, once laid out, as the lists all take the panel's width. The grain list
// names all the films, so the film list, refilled with each family, fits too.
void IQFilmProcessingFrame::widenPanelToItsLists()
{
    // Example: if one list is 180 pixels wide but needs 186, and every other list fits, the scroll
    // area's minimum width grows by 6. Because all lists take the panel's width, covering the
    // largest shortfall fits each list.
    int missing = 0;
    for (const QComboBox *list : findChildren<QComboBox *>())
        missing = qMax(missing, widthForLongestEntry(list) - list->width());
    if (missing > 0)
        ui->filmScrollArea->setMinimumWidth(ui->filmScrollArea->width() + missing);
}

void IQFilmProcessingFrame::showEvent(QShowEvent *event)
{
    IQProcessingFrame::showEvent(event);
    // Measured on each show, when the lists have their laid-out widths; if nothing is missing the
    // width is left alone.
    widenPanelToItsLists();
}

void IQFilmProcessingFrame::scrollPanelWithTheWheel()
{
    for (QComboBox *list : findChildren<QComboBox *>()) {
        // Focus from a click or the keyboard only, never from the wheel passing over.
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
    }
}

bool IQFilmProcessingFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = qobject_cast<QComboBox *>(watched);
    // A wheel event over an unfocused list is sent to the scroll area's viewport and consumed, so
    // the wheel scrolls the panel instead of changing a value. A focused list, and every other
    // event, take the normal path.
    if (event->type() != QEvent::Wheel || !list || list->hasFocus())
        return IQProcessingFrame::eventFilter(watched, event);
    QCoreApplication::sendEvent(ui->filmScrollArea->viewport(), event);
    return true;
}

IQFilmProcessingFrame::~IQFilmProcessingFrame()
{
    delete ui;
}

void IQFilmProcessingFrame::fillFixedLists()
{
    // The family list's index is the family number, which synchroniseWidgets and the family slot
    // rely on.
    for (int family = 0; family < FILM_FAMILY_COUNT; ++family)
        ui->colorProfileCombo->addItem(filmFamilyText(family));
    for (const char *key : contrastKeys)
        ui->contrastCombo->addItem(tr(key));
    for (const char *key : saturationKeys)
        ui->saturationCombo->addItem(tr(key));
    for (const char *key : specialKeys)
        ui->specialCombo->addItem(tr(key));
    // After these two fixed entries, grain n lands at list index n + 1.
    for (const char *key : grainModeKeys)
        ui->grainCombo->addItem(tr(key));
    // Grain n is named after the film that owns it.
    for (int grain = 1; grain <= FILM_GRAIN_COUNT; ++grain)
        ui->grainCombo->addItem(filmProfileText(filmProfileOfGrain(grain)));
}

void IQFilmProcessingFrame::addStrengthControl()
{
    auto *row = new QHBoxLayout;
    auto *name = new QLabel(tr("IDS_STRENGTH"), this);
    name->setObjectName(QStringLiteral("strengthLabel"));
    strengthValueLabel = new QLabel(this);
    strengthValueLabel->setObjectName(QStringLiteral("strengthValueLabel"));
    strengthValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(name);
    row->addWidget(strengthValueLabel);
    strengthSlider = new QContinuesSlider(this);
    strengthSlider->setObjectName(QStringLiteral("strengthSlider"));
    // Strength is a percentage and is stored as the slider value itself.
    strengthSlider->setRange(0, 100);
    strengthSlider->setPageStep(10);
    // Unlike the panel's other sliders it works from the keyboard too.
    strengthSlider->setFocusPolicy(Qt::StrongFocus);
    ui->verticalLayout_4->addLayout(row);
    ui->verticalLayout_4->addWidget(strengthSlider);
    connect(strengthSlider, &QContinuesSlider::valueChanged, this,
            &IQFilmProcessingFrame::strengthChanged);
}

void IQFilmProcessingFrame::addFilmFormatControl()
{
    auto *name = new QLabel(tr("IDS_FILM_FORMAT"), this);
    name->setObjectName(QStringLiteral("filmFormatLabel"));
    filmFormatCombo = new QComboBox(this);
    filmFormatCombo->setObjectName(QStringLiteral("filmFormatCombo"));
    // Index = FilmFormat.
    for (const char *key : filmFormatKeys)
        filmFormatCombo->addItem(tr(key));
    // The format label and list are inserted just before the size controls' layout. That layout's
    // index is looked up, so the insertion follows wherever the form placed it.
    const int sizeAt = ui->verticalLayout_2->indexOf(ui->verticalLayout_3);
    ui->verticalLayout_2->insertWidget(sizeAt, name);
    ui->verticalLayout_2->insertWidget(sizeAt + 1, filmFormatCombo);
    connect(filmFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IQFilmProcessingFrame::filmFormatChanged);
}

void IQFilmProcessingFrame::addPresetsBox()
{
    auto *group = new QGroupBox(IQPresetsBox::tr("IDS_PRESETS"), this);
    group->setObjectName(QStringLiteral("presetsGroup"));
    presetsBox = new IQPresetsBox(group);
    presetsBox->setObjectName(QStringLiteral("presetsBox"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(presetsBox);
    ui->verticalLayout->insertWidget(0, group);
    // A preset's look replaces the whole look, as one undoable step.
    connect(presetsBox, &IQPresetsBox::presetChosen, this, [this](const IQFilmEngineParam &preset) {
        // The chosen look is copied whole over the session's look; changeLook still refuses when
        // the panel is not editable.
        changeLook([&preset](IQFilmEngineParam *look) { *look = preset; });
    });
}

int IQFilmProcessingFrame::grainListIndex(int grainChoice)
{
    // Example: grain 3 is shown at index 4, and index 4 maps back to grain 3. FILM_GRAIN_NONE, or
    // any value outside 1 to FILM_GRAIN_COUNT other than FILM_GRAIN_OF_FILM, shows as index 0.
    if (grainChoice == FILM_GRAIN_OF_FILM)
        return 1;
    return grainChoice >= 1 && grainChoice <= FILM_GRAIN_COUNT ? grainChoice + 1 : 0;
}

int IQFilmProcessingFrame::grainChoiceOfListIndex(int index)
{
    if (index == 1)
        return FILM_GRAIN_OF_FILM;
    // Index 0, and any negative index, mean no grain.
    return index >= 2 ? index - 1 : FILM_GRAIN_NONE;
}

void IQFilmProcessingFrame::setImage(const QImage *picture, IQEngineController *controller)
{
    IQProcessingFrame::setImage(picture, controller);
    // hasPicture feeds editable, so the enabled state and Restore are refreshed at once.
    hasPicture = picture && !picture->isNull();
    updateEnabled();
    updateRestoreButton();
}

void IQFilmProcessingFrame::setSession(IQEditSession *edited)
{
    IQProcessingFrame::setSession(edited);
    // Dropping the previous session's connection stops a former session from redrawing the panel
    // after a switch.
    disconnect(sessionConnection);
    // Undo, redo and Restore change the look from outside the panel: it follows.
    if (edited)
        sessionConnection = connect(edited, &IQEditSession::lookChanged, this, [this] {
            synchroniseWidgets();
            updateRestoreButton();
        });
    synchroniseWidgets();
    updateEnabled();
    updateRestoreButton();
}

void IQFilmProcessingFrame::updateHeight(int frameHeight, int thumbnailHeight, int saveAreaHeight)
{
    // Example: a 900-pixel panel with a 200-pixel thumbnail area and a 60-pixel save area gives
    // this module at least 640 pixels.
    setMinimumHeight(frameHeight - thumbnailHeight - saveAreaHeight);
}

void IQFilmProcessingFrame::leaveModule()
{
    // The look belongs to the photo's session, which leaving the panel must not throw away: the
    // panel only shows it again.
    synchroniseWidgets();
    updateRestoreButton();
}

IQFilmEngineParam IQFilmProcessingFrame::settings() const
{
    // Without a session, the widgets show the original look.
    return session ? session->look() : IQEditSession::originalLook();
}

bool IQFilmProcessingFrame::editable() const
{
    // A missing session or picture, or any readState other than Read, makes the panel read-only.
    return session && hasPicture && session->readState() == IQEditSession::Read;
}

void IQFilmProcessingFrame::changeLook(const std::function<void(IQFilmEngineParam *look)> &change)
{
    // Every edit path ends here, so this check keeps a panel that is not editable from changing
    // the session.
    if (!editable())
        return;
    // The whole look is copied, changed and set back in one call, so each user action makes a
    // single setLook.
    IQFilmEngineParam look = session->look();
    change(&look);
    session->setLook(look);
}

void IQFilmProcessingFrame::on_colorProfileCombo_currentIndexChanged(int index)
{
    // Choosing the family already shown does nothing. A new family starts at its default film, not
    // at its first one.
    if (index < 0 || index == filmFamilyOfProfile(settings().profile))
        return;
    changeLook([index](IQFilmEngineParam *look) {
        look->profile = filmProfileNumber(index, filmFamily(index).defaultFilm);
    });
}

void IQFilmProcessingFrame::on_colorProfileFilmCombo_currentIndexChanged(int index)
{
    const int family = filmFamilyOfProfile(settings().profile);
    // The Original family's list holds a single entry, so a change there sets nothing. Otherwise
    // index is the film's position within the current family.
    if (index < 0 || family == Original)
        return;
    changeLook([family, index](IQFilmEngineParam *look) {
        look->profile = filmProfileNumber(family, index);
    });
}

void IQFilmProcessingFrame::on_grainCombo_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int choice = grainChoiceOfListIndex(index);
    // Reselecting the current grain, or any choice while the panel is read-only, changes nothing.
    if (choice == settings().grain || !editable())
        return;
    qDebug() << "model:" << filmAppliedGrain(settings());
    changeLook([choice](IQFilmEngineParam *look) { look->grain = choice; });
}

void IQFilmProcessingFrame::setLevel(int IQFilmEngineParam::*field, int level)
{
    // A negative index comes from a list being cleared and is ignored; otherwise the list index is
    // stored as the level. The pointer to member lets the contrast, saturation and special lists
    // share this path.
    if (level < 0)
        return;
    changeLook([field, level](IQFilmEngineParam *look) { look->*field = level; });
}

void IQFilmProcessingFrame::on_contrastCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::contrast, index);
}

void IQFilmProcessingFrame::on_saturationCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::saturation, index);
}

void IQFilmProcessingFrame::on_specialCombo_currentIndexChanged(int index)
{
    setLevel(&IQFilmEngineParam::special, index);
}

void IQFilmProcessingFrame::on_intensitySlider_valueChanged(int value)
{
    // No guard is needed here, because changeLook refuses when the panel is not editable.
    changeLook([value](IQFilmEngineParam *look) { look->intensity = value; });
}

void IQFilmProcessingFrame::on_sizeSlider_valueChanged(int value)
{
    // The size shown is no change.
    const double size = value / 10.0;
    // Slider value 15 means size 1.5. The shown size may be the session's applied size or the
    // default that stands for the picture's own size. Storing a value that only echoes it would
    // replace that derived size with a fixed one, so it is skipped.
    if (!editable() || size == shownGrainSize())
        return;
    changeLook([size](IQFilmEngineParam *look) { look->size = size; });
}

void IQFilmProcessingFrame::strengthChanged(int percent)
{
    changeLook([percent](IQFilmEngineParam *look) { look->strength = percent; });
}

void IQFilmProcessingFrame::filmFormatChanged(int index)
{
    if (index < 0)
        return;
    // The list index is stored as the format number, in the order the list was filled from
    // filmFormatKeys.
    changeLook([index](IQFilmEngineParam *look) { look->filmFormat = index; });
}

void IQFilmProcessingFrame::on_restoreButton_clicked()
{
    // The session restores the look, and its lookChanged signal then brings the widgets back.
    if (editable())
        session->restore();
}

void IQFilmProcessingFrame::rebuildFilmList(int family, int selected)
{
    // The list is rebuilt only when the family differs from listedFamily, so moving between films
    // of one family only moves the selection.
    if (family != listedFamily) {
        // The rebuild must raise no slot: the list is connected again once it is filled.
        disconnect(ui->colorProfileFilmCombo, nullptr, nullptr, nullptr);
        // Clearing emits currentIndexChanged with -1, and adding the first item emits it with 0,
        // which would otherwise pick the new family's first film. The disconnect removed every
        // connection of the list, so the connect below is its only one afterwards.
        ui->colorProfileFilmCombo->clear();
        if (family == Original) {
            ui->colorProfileFilmCombo->addItem(tr("IDS_ORIGINAL"));
        } else {
            for (int index = 0; index < filmFamily(family).filmCount; ++index)
                ui->colorProfileFilmCombo->addItem(
                    filmProfileText(filmProfileNumber(family, index)));
        }
        connect(ui->colorProfileFilmCombo, QOverload<int>::of(&QComboBox::currentIndexChanged),
                this, &IQFilmProcessingFrame::on_colorProfileFilmCombo_currentIndexChanged);
        listedFamily = family;
    }
    // Showing the selection is no choice of the user's.
    const QSignalBlocker quiet(ui->colorProfileFilmCombo);
    ui->colorProfileFilmCombo->setCurrentIndex(selected);
}

void IQFilmProcessingFrame::synchroniseWidgets()
{
    // The look is read once, and every widget below shows this same copy.
    const IQFilmEngineParam look = settings();
    const int family = filmFamilyOfProfile(look.profile);
    // Every list shows the look; none of them reports it back as a change.
    const QSignalBlocker familyQuiet(ui->colorProfileCombo);
    const QSignalBlocker contrastQuiet(ui->contrastCombo);
    const QSignalBlocker saturationQuiet(ui->saturationCombo);
    const QSignalBlocker specialQuiet(ui->specialCombo);
    const QSignalBlocker grainQuiet(ui->grainCombo);
    ui->colorProfileCombo->setCurrentIndex(family);
    // For Original the list has its single entry, so index 0 is selected.
    rebuildFilmList(family, family == Original ? 0 : filmIndexOfProfile(look.profile));
    ui->contrastCombo->setCurrentIndex(look.contrast);
    ui->saturationCombo->setCurrentIndex(look.saturation);
    ui->specialCombo->setCurrentIndex(look.special);
    ui->grainCombo->setCurrentIndex(grainListIndex(look.grain));
    ui->intensitySlider->setValue(look.intensity, true);
    ui->intensityValueLabel->setText(QString::asprintf("%d", look.intensity));
    // The size depends on the look's format and the session, not on the format list, so it can be
    // read before the list is set.
    const double size = shownGrainSize();
    {
        const QSignalBlocker quiet(filmFormatCombo);
        filmFormatCombo->setCurrentIndex(look.filmFormat);
    }
    strengthSlider->setValue(look.strength, true);
    strengthValueLabel->setText(QString::asprintf("%d %%", look.strength));
    // Example: size 1.25 becomes 12.5 + 0.5, stored as 13 on the slider, and the label shows
    // "1.25".
    ui->sizeSlider->setValue(int(size * 10 + 0.5), true);
    ui->sizeVauleLabel->setText(QString::asprintf("%.2f", size));
    // The enabled state is refreshed last because the size slider and the film list depend on the
    // look just shown.
    updateEnabled();
}

double IQFilmProcessingFrame::shownGrainSize() const
{
    const IQFilmEngineParam look = settings();
    // With a film format set and a session, the session's applied grain size is shown. Otherwise
    // the stored size is shown, or FILM_DEFAULT_GRAIN_SIZE when the stored value is
    // FILM_GRAIN_SIZE_OF_PICTURE.
    if (look.filmFormat != FILM_FORMAT_NONE && session)
        return session->appliedGrainSize();
    return look.size == FILM_GRAIN_SIZE_OF_PICTURE ? FILM_DEFAULT_GRAIN_SIZE : look.size;
}

void IQFilmProcessingFrame::updateEnabled()
{
    // A photo that cannot be read has no look to edit.
    const bool enabled = editable();
    for (QWidget *widget :
         { static_cast<QWidget *>(ui->colorProfileCombo), static_cast<QWidget *>(ui->contrastCombo),
           static_cast<QWidget *>(ui->saturationCombo), static_cast<QWidget *>(ui->specialCombo),
           static_cast<QWidget *>(ui->grainCombo), static_cast<QWidget *>(ui->intensitySlider),
           static_cast<QWidget *>(strengthSlider), static_cast<QWidget *>(filmFormatCombo) })
        widget->setEnabled(enabled);
    // A film format sizes the grain itself.
    ui->sizeSlider->setEnabled(enabled && settings().filmFormat == FILM_FORMAT_NONE);
    // The Original family has no films to choose among.
    ui->colorProfileFilmCombo->setEnabled(enabled
                                          && filmFamilyOfProfile(settings().profile) != Original);
    // The presets box receives the current look and whether choosing a preset can change it.
    presetsBox->setCurrentLook(settings(), enabled);
}

void IQFilmProcessingFrame::updateRestoreButton()
{
    // Restore is offered only when the look differs from the default and can be changed.
    ui->restoreButton->setEnabled(editable() && !settings().isDefault());
}
