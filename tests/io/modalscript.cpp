#include "modalscript.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int POLL_MS = 10;
constexpr int TIME_LIMIT_MS = 10000;

QString describe(QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className()) + QLatin1String(" \"")
        + widget->windowTitle() + QLatin1Char('"');
    if (auto *box = qobject_cast<QMessageBox *>(widget))
        text += QLatin1String(": ") + box->text();
    return text;
}

} // namespace

ModalScript::ModalScript()
{
    QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
    timer.start(POLL_MS);
}

void ModalScript::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (scheduledFor || !modal || !modal->isVisible() || running.contains(modal))
        return;
    // The limit runs from the moment a dialog is first seen, not from the script's start: on a
    // loaded machine or under a sanitizer, a dialog may rightly open long after the test began.
    if (modal != seenDialog) {
        seenDialog = modal;
        seenFor.start();
    }
    if (seenFor.elapsed() > TIME_LIMIT_MS) {
        reject(modal, QStringLiteral("still open after the time limit"));
        return;
    }
    if (next >= steps.size()) {
        reject(modal, QStringLiteral("not expected"));
        return;
    }
    // A step may open the next dialog itself (a confirmation inside accept()). A timer is not
    // fired again while its own slot runs, so the step runs from a timer of its own and the
    // polling goes on meanwhile.
    scheduledFor = modal;
    QTimer::singleShot(0, modal, [this, modal] {
        scheduledFor.clear();
        runStepsOn(modal);
    });
}

void ModalScript::runStepsOn(QWidget *modal)
{
    running.append(modal);
    bool ran = false;
    int step = next;
    for (; step < steps.size(); ++step) {
        next = step + 1;
        ran = steps.at(step)(modal);
        if (ran || !optionalSteps.at(step))
            break;
    }
    running.removeAll(modal);
    if (!ran) {
        next = std::min(step, int(steps.size()));
        reject(modal, QStringLiteral("not the expected type"));
    }
}

bool ModalScript::allStepsRan() const
{
    for (int step = next; step < steps.size(); ++step) {
        if (!optionalSteps.at(step))
            return false;
    }
    return true;
}

void ModalScript::reject(QWidget *widget, const QString &why)
{
    unexpected.append(describe(widget) + QLatin1String(" (") + why + QLatin1Char(')'));
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    else
        widget->close();
}

void chooseFilterAndType(QFileDialog *dialog, int filterIndex, const QString &name)
{
    auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(filters && nameEdit);
    QTest::keyClick(filters, Qt::Key_Home);
    for (int i = 0; i < filterIndex; ++i)
        QTest::keyClick(filters, Qt::Key_Down);
    QCOMPARE(filters->currentIndex(), filterIndex);
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
}

void acceptDialog(QFileDialog *dialog)
{
    // QFileDialog::accept() is protected; through QDialog it is the same virtual call.
    static_cast<QDialog *>(dialog)->accept();
}
