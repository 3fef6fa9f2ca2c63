/*
 * Shows the look presets of a folder as a list: built-in ones in italics under translated names,
 * the user's own under their stored names, and the files that could not be read named below. The
 * owner feeds in the current look and whether it may be edited through setCurrentLook; the list
 * then marks the first preset equal to that look. A click or Enter on a preset emits presetChosen
 * with its look and changes nothing itself. Save, rename, delete and import each change the
 * LookPresetStore and then call refill, which rebuilds every row and the problems line from the
 * store.
 */
#include "iqpresetsbox.h"
#include "reasontranslation.h"

#include "filmtexts.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The built-in presets' names in the user's language, by their English names.
const struct
{
    // The English name a built-in preset is stored under; displayName compares it with the
    // preset's name.
    const char *name;
    const char *key;
} builtInNameKeys[] = {
    { "Warm Portrait", QT_TRANSLATE_NOOP("IQPresetsBox", "IDS_PRESET_WARM_PORTRAIT") },
    { "Punchy Slide", QT_TRANSLATE_NOOP("IQPresetsBox", "IDS_PRESET_PUNCHY_SLIDE") },
    { "Classic Black and White", QT_TRANSLATE_NOOP("IQPresetsBox", "IDS_PRESET_CLASSIC_BW") },
    { "Sepia Print", QT_TRANSLATE_NOOP("IQPresetsBox", "IDS_PRESET_SEPIA_PRINT") },
    { "Gentle Cross Process", QT_TRANSLATE_NOOP("IQPresetsBox", "IDS_PRESET_GENTLE_CROSS") },
};

// Rows keep the stored name, not the shown text, so a translated built-in name still finds its
// preset.
constexpr int PRESET_NAME_ROLE = Qt::UserRole;
constexpr int VISIBLE_ROWS = 5;

} // namespace

IQPresetsBox::IQPresetsBox(QWidget *parent) : QWidget(parent)
{
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("presetsList"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    saveButton = new QToolButton(this);
    saveButton->setObjectName(QStringLiteral("savePresetButton"));
    saveButton->setText(tr("IDS_SAVE_PRESET"));
    saveButton->setToolTip(tr("IDS_SAVE_PRESET_TIP"));
    actionsButton = new QToolButton(this);
    actionsButton->setObjectName(QStringLiteral("presetActionsButton"));
    actionsButton->setText(tr("IDS_PRESET_ACTIONS"));
    actionsButton->setPopupMode(QToolButton::InstantPopup);
    // Runs after the list exists, because the actions are also added to the list's context menu.
    // It runs before refill, because refill's updateButtons enables and disables those actions.
    buildActionsMenu();
    problemsLabel = new QLabel(this);
    problemsLabel->setObjectName(QStringLiteral("presetProblemsLabel"));
    problemsLabel->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(actionsButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    layout->addLayout(buttons);
    layout->addWidget(problemsLabel);

    connect(saveButton, &QToolButton::clicked, this, &IQPresetsBox::saveCurrentLook);
    // A click, or Enter on the preset the arrow keys moved to.
    connect(list, &QListWidget::itemClicked, this, &IQPresetsBox::choose);
    connect(list, &QListWidget::itemActivated, this, &IQPresetsBox::choose);
    connect(list, &QListWidget::currentItemChanged, this, &IQPresetsBox::updateButtons);
    refill();
}

void IQPresetsBox::buildActionsMenu()
{
    auto *menu = new QMenu(actionsButton);
    renameAction = menu->addAction(tr("IDS_RENAME_PRESET"), this, &IQPresetsBox::renameSelected);
    renameAction->setObjectName(QStringLiteral("renamePresetAction"));
    deleteAction = menu->addAction(tr("IDS_DELETE_PRESET"), this, &IQPresetsBox::deleteSelected);
    deleteAction->setObjectName(QStringLiteral("deletePresetAction"));
    menu->addSeparator();
    exportAction = menu->addAction(tr("IDS_EXPORT_PRESET"), this, &IQPresetsBox::exportSelected);
    exportAction->setObjectName(QStringLiteral("exportPresetAction"));
    QAction *importAction = menu->addAction(tr("IDS_IMPORT_PRESET"), this,
                                            &IQPresetsBox::importFile);
    importAction->setObjectName(QStringLiteral("importPresetAction"));
    actionsButton->setMenu(menu);
    // The same actions on the list's context menu.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->addActions(menu->actions());
}

void IQPresetsBox::setFolder(const QString &folder)
{
    // A new store for the folder replaces the old one; refill then shows its presets and problems.
    presets = LookPresetStore(folder);
    refill();
}

void IQPresetsBox::setCurrentLook(const IQFilmEngineParam &look, bool editable)
{
    currentLook = look;
    lookEditable = editable;
    markPresetOfCurrentLook();
    updateButtons();
}

QString IQPresetsBox::displayName(const LookPreset &preset)
{
    // Only built-in presets are translated. A user preset that happens to share a built-in's
    // English name keeps that name as written.
    if (preset.builtIn) {
        for (const auto &entry : builtInNameKeys) {
            if (preset.name == QLatin1String(entry.name))
                return tr(entry.key);
        }
    }
    return preset.name;
}

void IQPresetsBox::refill()
{
    // Clearing and filling would fire currentItemChanged for every passing row; the buttons are
    // updated once at the end instead.
    const QSignalBlocker blocker(list);
    list->clear();
    // Rows are added in the store's order. markPresetOfCurrentLook relies on row n holding preset
    // n.
    for (const LookPreset &preset : presets.presets()) {
        auto *item = new QListWidgetItem(displayName(preset), list);
        item->setData(PRESET_NAME_ROLE, preset.name);
        QString tip = filmProfileText(preset.look.profile);
        if (preset.builtIn) {
            tip += QLatin1Char('\n') + tr("IDS_BUILT_IN_PRESET");
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
        }
        item->setToolTip(tip);
    }
    // The files by name under the list, each with its reason in the tool tip.
    const QStringList problems = presets.problems();
    QStringList files;
    for (const QString &problem : problems)
        files.append(problem.section(QStringLiteral(": "), 0, 0));
    problemsLabel->setVisible(!problems.isEmpty());
    problemsLabel->setText(problems.isEmpty()
                               ? QString()
                               : tr("IDS_PRESETS_SKIPPED").arg(files.join(QStringLiteral(", "))));
    QStringList translatedProblems;
    for (const QString &problem : problems)
        translatedProblems.append(ReasonTranslation::translated(problem));
    problemsLabel->setToolTip(translatedProblems.join(QLatin1Char('\n')));
    showRows(VISIBLE_ROWS);
    markPresetOfCurrentLook();
    updateButtons();
}

void IQPresetsBox::showRows(int rows)
{
    // With no rows, the font height stands in for a row.
    const int row = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
    // A few pixels over the rows, so that no scroll bar shows while they all fit.
    list->setFixedHeight(row * std::min(rows, std::max(1, list->count())) + 2 * list->frameWidth()
                         + 4);
}

void IQPresetsBox::markPresetOfCurrentLook()
{
    const QSignalBlocker blocker(list);
    const QVector<LookPreset> &all = presets.presets();
    for (int row = 0; row < all.size(); ++row) {
        // The first equal preset wins. While the look can't be edited, no preset is marked.
        if (lookEditable && all.at(row).look == currentLook) {
            list->setCurrentRow(row);
            return;
        }
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

void IQPresetsBox::updateButtons()
{
    const LookPreset *preset = selectedPreset();
    // Built-in presets can be exported but not renamed or deleted. Export only needs some preset
    // selected.
    saveButton->setEnabled(lookEditable);
    list->setEnabled(lookEditable);
    renameAction->setEnabled(preset && !preset->builtIn);
    deleteAction->setEnabled(preset && !preset->builtIn);
    exportAction->setEnabled(preset != nullptr);
}

const LookPreset *IQPresetsBox::selectedPreset() const
{
    const QListWidgetItem *item = list->currentItem();
    // The store is searched again by name, so the pointer reflects the store as it is after the
    // last refill.
    return item ? presets.find(item->data(PRESET_NAME_ROLE).toString()) : nullptr;
}

void IQPresetsBox::choose(QListWidgetItem *item)
{
    const LookPreset *preset = item ? presets.find(item->data(PRESET_NAME_ROLE).toString())
                                    : nullptr;
    // Nothing is emitted while the look is not editable, even if the click reached the list.
    if (preset && lookEditable)
        emit presetChosen(preset->look);
}

QString IQPresetsBox::askName(const QString &title, const QString &suggested)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("presetNameDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(tr("IDS_PRESET_NAME_PROMPT"));
    dialog.setTextValue(suggested);
    // The dialog comes back after each invalid name, still showing the text the user typed. Only
    // Cancel ends the loop, and it returns an empty name, which every caller takes as "do
    // nothing".
    while (dialog.exec() == QDialog::Accepted) {
        const QString name = dialog.textValue().trimmed();
        if (LookPreset::isValidName(name))
            return name;
        showError(tr("IDS_PRESET_NAME_INVALID"));
    }
    return QString();
}

void IQPresetsBox::showError(const QString &text)
{
    QMessageBox::warning(this, tr("IDS_PRESETS"), text);
}

void IQPresetsBox::saveCurrentLook()
{
    if (!lookEditable)
        return;
    // The name offered is the film's own name. For the original look (profile 0) the field starts
    // empty.
    const QString name = askName(tr("IDS_SAVE_PRESET_TITLE"),
                                 currentLook.profile ? filmProfileText(currentLook.profile)
                                                     : QString());
    if (name.isEmpty())
        return;
    const LookPreset *existing = presets.find(name);
    // A built-in preset can't be overwritten. A user preset of that name is replaced only after a
    // Yes.
    if (existing && existing->builtIn) {
        showError(tr("IDS_PRESET_NAME_BUILT_IN").arg(displayName(*existing)));
        return;
    }
    if (existing
        && QMessageBox::question(this, tr("IDS_SAVE_PRESET_TITLE"),
                                 tr("IDS_PRESET_REPLACE").arg(existing->name))
            != QMessageBox::Yes)
        return;
    QString error;
    // On failure the list is left as it was. On success refill shows the new preset, and marks it,
    // since it equals the current look.
    if (!presets.save(name, currentLook, &error)) {
        showError(tr("IDS_PRESET_NOT_KEPT").arg(ReasonTranslation::translated(error)));
        return;
    }
    refill();
}

void IQPresetsBox::renameSelected()
{
    const LookPreset *preset = selectedPreset();
    if (!preset || preset->builtIn)
        return;
    // The name is copied before the dialog opens, and the calls below use the copy.
    const QString from = preset->name;
    const QString to = askName(tr("IDS_RENAME_PRESET_TITLE"), from);
    QString error;
    if (to.isEmpty() || to == from)
        return;
    if (!presets.rename(from, to, &error))
        showError(tr("IDS_PRESET_NOT_KEPT").arg(ReasonTranslation::translated(error)));
    // The list is rebuilt even after a failed rename, so that it shows what the store now holds.
    refill();
}

void IQPresetsBox::deleteSelected()
{
    const LookPreset *preset = selectedPreset();
    if (!preset || preset->builtIn)
        return;
    const QString name = preset->name;
    // Deleting always asks first; anything but Yes leaves the preset alone.
    if (QMessageBox::question(this, tr("IDS_PRESETS"), tr("IDS_DELETE_PRESET_QUESTION").arg(name))
        != QMessageBox::Yes)
        return;
    QString error;
    if (!presets.remove(name, &error))
        showError(tr("IDS_PRESET_NOT_KEPT").arg(ReasonTranslation::translated(error)));
    // The list is rebuilt whether the removal worked or not.
    refill();
}

void IQPresetsBox::exportSelected()
{
    const LookPreset *preset = selectedPreset();
    if (!preset)
        return;
    const QString name = preset->name;
    QFileDialog dialog(this, tr("IDS_EXPORT_PRESET_TITLE"), QString(), tr("IDS_PRESET_FILTER"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    // The preset's stored name is suggested as the file name, with a .json suffix added when the
    // user types none.
    dialog.selectFile(name + QStringLiteral(".json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // The store is not changed by an export, so the list is not rebuilt.
    if (!presets.exportTo(name, dialog.selectedFiles().first(), &error))
        showError(tr("IDS_PRESET_NOT_EXPORTED").arg(ReasonTranslation::translated(error)));
}

void IQPresetsBox::importFile()
{
    QFileDialog dialog(this, tr("IDS_IMPORT_PRESET_TITLE"), QString(), tr("IDS_PRESET_FILTER"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString name;
    QString error;
    if (!presets.importFrom(dialog.selectedFiles().first(), &name, &error)) {
        showError(tr("IDS_PRESET_NOT_IMPORTED").arg(ReasonTranslation::translated(error)));
        return;
    }
    refill();
    // findItems matches the shown text, which for a preset that is not built in is its stored
    // name. This selection is not signal-blocked, so currentItemChanged updates the buttons for
    // it.
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty())
        list->setCurrentItem(items.first());
}
