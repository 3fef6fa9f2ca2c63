#ifndef IQFILMPROCESSINGFRAME_H
#define IQFILMPROCESSINGFRAME_H

#include "iqfilmengineparam.h"
#include "iqprocessingframe.h"

#include <memory>

namespace Ui {
class IQFilmProcessingFrame;
}

class IQFilmEngine;

// The panel where the user builds a film look: family and film, contrast, saturation and
// toning levels, a grain with its intensity and size, and Restore. Every accepted change goes
// to the controller's engine and starts one run; the result reaches the editing frame through
// the controller, not through this panel.
class IQFilmProcessingFrame : public IQProcessingFrame
{
    Q_OBJECT

public:
    explicit IQFilmProcessingFrame(QWidget *parent = nullptr);
    ~IQFilmProcessingFrame() override;

    void setImage(const QImage *image, IQEngineController *controller) override;
    void updateHeight(int frameHeight, int thumbnailHeight, int saveAreaHeight) override;
    void leaveModule() override;

    const IQFilmEngineParam &settings() const { return *param; }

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

private:
    void fillFixedLists();
    void rebuildFilmList(int family, int selected);
    void synchroniseWidgets();
    void updateRestoreButton();
    void pushDefaultsToEngine();
    void run();
    void setLevel(int IQFilmEngineParam::*field, int (IQFilmEngine::*setter)(int), int level);

    Ui::IQFilmProcessingFrame *ui;
    std::shared_ptr<IQFilmEngineParam> param;
};

#endif // IQFILMPROCESSINGFRAME_H
