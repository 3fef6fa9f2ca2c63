#ifndef IQPRESETSBOX_H
#define IQPRESETSBOX_H

#include "iqfilmengineparam.h"
#include "lookpresetstore.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The presets in the film panel: the built-in looks and the user's own, one click giving the
// photo a preset's look; Save keeps the look shown as a preset, and a menu renames, deletes,
// exports and imports them. Files that could not be read are named under the list.
class IQPresetsBox : public QWidget
{
    Q_OBJECT

public:
    explicit IQPresetsBox(QWidget *parent = nullptr);

    // Where the user's presets are kept; the user's data folder unless a test says otherwise.
    void setFolder(const QString &folder);
    const LookPresetStore &store() const { return presets; }

    // The look of the photo on show, which Save keeps; `editable` when there is one to keep.
    // The preset with that look, if any, is marked.
    void setCurrentLook(const IQFilmEngineParam &look, bool editable);

    // The name the list shows for a preset: a built-in one's in the user's language.
    static QString displayName(const LookPreset &preset);

signals:
    // The user chose a preset: the photo takes its look.
    void presetChosen(const IQFilmEngineParam &look);

private slots:
    void saveCurrentLook();
    void renameSelected();
    void deleteSelected();
    void exportSelected();
    void importFile();

private:
    void buildActionsMenu();
    void refill();
    // Makes the list as high as that many presets, or as all of them when fewer.
    void showRows(int rows);
    void markPresetOfCurrentLook();
    void updateButtons();
    const LookPreset *selectedPreset() const;
    void choose(QListWidgetItem *item);
    // Asks for a name; empty when the user cancels.
    QString askName(const QString &title, const QString &suggested);
    void showError(const QString &text);

    LookPresetStore presets;
    IQFilmEngineParam currentLook;
    bool lookEditable = false;
    QListWidget *list;
    QToolButton *saveButton;
    QToolButton *actionsButton;
    QAction *renameAction;
    QAction *deleteAction;
    QAction *exportAction;
    QLabel *problemsLabel;
};

#endif // IQPRESETSBOX_H
