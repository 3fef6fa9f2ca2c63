#ifndef IQFILMPROCESSINGFRAME_H
#define IQFILMPROCESSINGFRAME_H

#include "iqfilmengineparam.h"
#include "iqprocessingframe.h"

#include <functional>

namespace Ui {
class IQFilmProcessingFrame;
}

class IQPresetsBox;
class QComboBox;
class QContinuesSlider;
class QLabel;

// The panel where the user builds a film look: family and film, contrast, saturation and
// toning levels, a grain with its intensity and size, and Restore. It shows the look of the
// photo's edit session and turns every accepted change into a new look of that session (one
// undoable step); the session list runs it, and the result reaches the views through the list,
// not through this panel.
class IQFilmProcessingFrame : public IQProcessingFrame
{
    Q_OBJECT

public:
    explicit IQFilmProcessingFrame(QWidget *parent = nullptr);
    ~IQFilmProcessingFrame() override;

    void setImage(const QImage *image, IQEngineController *controller) override;
    void setSession(IQEditSession *session) override;
    void updateHeight(int frameHeight, int thumbnailHeight, int saveAreaHeight) override;
    void leaveModule() override;

    // The look shown: the session's, or the original look without a session.
    IQFilmEngineParam settings() const;

    // The grain list's entries: 0 no grain, 1 the film's own, n >= 2 grain n - 1.
    static int grainListIndex(int grainChoice);
    static int grainChoiceOfListIndex(int index);

protected:
    // A wheel turned over a list that does not have the focus scrolls the panel: passing over
    // a list must not change the look.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_colorProfileCombo_currentIndexChanged(int index);
    void on_grainCombo_currentIndexChanged(int index);
    void on_contrastCombo_currentIndexChanged(int index);
    void on_sizeSlider_valueChanged(int value);
    void on_intensitySlider_valueChanged(int value);
    void on_saturationCombo_currentIndexChanged(int index);
    void on_specialCombo_currentIndexChanged(int index);
    void on_colorProfileFilmCombo_currentIndexChanged(int index);
    void on_restoreButton_clicked();
    void strengthChanged(int percent);
    void filmFormatChanged(int index);

private:
    void fillFixedLists();
    void addStrengthControl();
    void addFilmFormatControl();
    void addPresetsBox();
    // The grain size the label shows: the film format's, which the engine uses; without a
    // format the size set, and 1.00 while the picture's own size factor is used.
    double shownGrainSize() const;
    void widenPanelToItsLists();
    void scrollPanelWithTheWheel();
    void rebuildFilmList(int family, int selected);
    void synchroniseWidgets();
    void updateEnabled();
    void updateRestoreButton();
    bool editable() const;
    // Gives the session the look with one change made; nothing when that is the look it has.
    void changeLook(const std::function<void(IQFilmEngineParam *look)> &change);
    void setLevel(int IQFilmEngineParam::*field, int level);

    Ui::IQFilmProcessingFrame *ui;
    // How much of the look lies over the photo, under the film lists.
    QLabel *strengthValueLabel;
    QContinuesSlider *strengthSlider;
    // Which film format the grain is sized for, above the grain size.
    QComboBox *filmFormatCombo;
    // The presets, above the film lists.
    IQPresetsBox *presetsBox = nullptr;
    bool hasPicture = false;
    int listedFamily = -1; // the family whose films the film list holds
    QMetaObject::Connection sessionConnection;
};

#endif // IQFILMPROCESSINGFRAME_H
