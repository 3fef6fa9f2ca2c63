#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

class QFileDialog;

// Answers the modal dialogs that the code under test opens and runs itself. Steps run in order,
// each on the next modal dialog of its type, from inside that dialog's event loop. A modal
// dialog that no step expects, or one still open a time limit after it was first seen, is
// rejected and recorded so that a wrong dialog fails the test instead of hanging it.
class ModalScript
{
public:
    ModalScript();

    template <typename Dialog>
    void then(std::function<void(Dialog *)> step)
    {
        add<Dialog>(step, false);
    }

    // A step for a dialog that may not open, such as a waiting dialog for work that may end
    // before the wait begins: when the next dialog is of another type, the step is passed over.
    template <typename Dialog>
    void perhaps(std::function<void(Dialog *)> step)
    {
        add<Dialog>(step, true);
    }

    // Every step ran, or was passed over as one that may not come.
    bool allStepsRan() const;
    QStringList unexpectedDialogs() const { return unexpected; }

private:
    template <typename Dialog>
    void add(std::function<void(Dialog *)> step, bool optional)
    {
        steps.append([step](QWidget *widget) {
            auto *dialog = qobject_cast<Dialog *>(widget);
            if (dialog)
                step(dialog);
            return dialog != nullptr;
        });
        optionalSteps.append(optional);
    }

    void poll();
    void runStepsOn(QWidget *modal);
    void reject(QWidget *widget, const QString &why);

    QTimer timer;
    // The modal dialog last seen by the polling, and how long it has been open since.
    QPointer<QWidget> seenDialog;
    QElapsedTimer seenFor;
    QVector<std::function<bool(QWidget *)>> steps;
    QVector<bool> optionalSteps;
    int next = 0;
    // Set while a step waits to run; cleared also when its dialog goes away first.
    QPointer<QWidget> scheduledFor;
    // Dialogs whose step is running: a step that accepts its dialog may still be inside it
    // (a confirmation's own event loop) when the polling looks again.
    QVector<QWidget *> running;
    QStringList unexpected;
};

// Picks the save dialog's filter and types a file name the way a user does, so that the dialog
// sees the same signals.
void chooseFilterAndType(QFileDialog *dialog, int filterIndex, const QString &name);

// What the dialog's Save or Open button does, including the checks before it closes.
void acceptDialog(QFileDialog *dialog);

#endif // MODALSCRIPT_H
