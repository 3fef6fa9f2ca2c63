/*
 * Tests the application's open and save dialog functions by letting them show real QFileDialogs,
 * which a ModalScript answers step by step. Each test queues lambdas with then<T> for the dialogs
 * and message boxes it expects, calls the function, then checks that every queued step ran and
 * that no unscripted dialog appeared. The lambdas copy out what the dialog showed, such as title,
 * name filters and start folder, for comparison after it closed. init gives each test row a fresh
 * temporary folder.
 */
#include "filedialogs.h"
#include "modalscript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Compared verbatim with the save dialog's nameFilters, so their wording and case must match what
// saveFileDialog sets.
const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");
const QString JPEG_FILTER = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString BMP_FILTER = QStringLiteral("Windows BMP image (*.bmp)");

// Creates an empty file; only its existence matters to the dialogs.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class tst_FileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void openDialogReturnsTheChosenFiles_data();
    void openDialogReturnsTheChosenFiles();
    void savePreselectsPngWhateverWasChosenBefore_data();
    void savePreselectsPngWhateverWasChosenBefore();
    void typedNameGetsTheFiltersSuffix_data();
    void typedNameGetsTheFiltersSuffix();
    void replacingIsConfirmedForTheCompletedName_data();
    void replacingIsConfirmedForTheCompletedName();

private:
    // Held by pointer so init can replace it for every row, which removes the previous row's
    // folder and its files.
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_FileDialogs::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_FileDialogs::openDialogReturnsTheChosenFiles_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("chosen");

    // The results are ints because the dialog functions return the dialog's result code.
    QTest::newRow("two pictures") << true << int(QDialog::Accepted)
                                  << QStringList { "a.jpg", "b.CR2" };
    QTest::newRow("cancelled") << false << int(QDialog::Rejected) << QStringList();
}

void tst_FileDialogs::openDialogReturnsTheChosenFiles()
{
    QFETCH(bool, accept);
    QFETCH(int, result);
    QFETCH(QStringList, chosen);

    QVERIFY(touch(dir->filePath(QStringLiteral("a.jpg"))));
    QVERIFY(touch(dir->filePath(QStringLiteral("b.CR2"))));
    QString title;
    QStringList filters;
    QString startFolder;
    ModalScript script;
    // The step runs while the dialog is shown; values are captured by reference, as the dialog is
    // gone when the call returns.
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        startFolder = dialog->directory().absolutePath();
        if (!accept) {
            dialog->reject();
            return;
        }
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        // Two quoted names in the name field is how a QFileDialog in ExistingFiles mode takes
        // several files at once.
        QTest::keyClicks(nameEdit, QStringLiteral("\"a.jpg\" \"b.CR2\""));
        acceptDialog(dialog);
    });

    // Starts non-empty so the comparison shows the list is replaced, and emptied when the dialog
    // is cancelled.
    QStringList paths { QStringLiteral("left over") };
    QCOMPARE(openFilesDialog(nullptr, dir->path(), QFileDialog::ExistingFiles, &paths), result);
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QCOMPARE(title, QStringLiteral("Open File"));
    // The open dialog has one filter without a description, and there is a space before its
    // closing parenthesis; the comparison is exact.
    QCOMPARE(filters,
             QStringList { "(*.jpg *.jpeg *.png *.bmp *.crw *.cr2 *.cr3 *.arw *.sr2 *.srf *.orf "
                           "*.nef *.dng )" });
    QCOMPARE(startFolder, dir->path());
    QStringList expected;
    // The function returns absolute paths inside the start folder, so the expected list is built
    // from the row's bare names.
    for (const QString &name : qAsConst(chosen))
        expected << dir->filePath(name);
    QCOMPARE(paths, expected);
}

void tst_FileDialogs::savePreselectsPngWhateverWasChosenBefore_data()
{
    QTest::addColumn<QString>("preselect");
    QTest::addColumn<QString>("selected");

    QTest::newRow("nothing to preselect") << QString() << PNG_FILTER;
    QTest::newRow("BMP asked for") << BMP_FILTER << BMP_FILTER;
}

void tst_FileDialogs::savePreselectsPngWhateverWasChosenBefore()
{
    QFETCH(QString, preselect);
    QFETCH(QString, selected);

    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        // The first save picks the JPEG filter, so a dialog that remembered the last filter would
        // start the second save on JPEG.
        chooseFilterAndType(dialog, 1, QStringLiteral("first"));
        acceptDialog(dialog);
    });
    QString firstPath;
    QCOMPARE(saveFileDialog(nullptr, dir->path(), QString(), &firstPath), int(QDialog::Accepted));
    QCOMPARE(firstPath, dir->filePath(QStringLiteral("first.jpg")));

    QString title;
    QStringList filters;
    QString selectedAtStart;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedAtStart = dialog->selectedNameFilter();
        dialog->reject();
    });
    QString secondPath = QStringLiteral("left over");
    // The second save is cancelled at once; only what the dialog showed on opening matters.
    QCOMPARE(saveFileDialog(nullptr, dir->path(), preselect, &secondPath), int(QDialog::Rejected));
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    // A cancelled save clears the path it was given.
    QCOMPARE(secondPath, QString());
    QCOMPARE(title, QStringLiteral("Save File"));
    QCOMPARE(filters, (QStringList { PNG_FILTER, JPEG_FILTER, BMP_FILTER }));
    QCOMPARE(selectedAtStart, selected);
}

void tst_FileDialogs::typedNameGetsTheFiltersSuffix_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    // Filter indexes follow PNG_FILTER, JPEG_FILTER, BMP_FILTER in that order; the last row types
    // a PNG name under the BMP filter.
    QTest::newRow("PNG") << 0 << "picture"
                         << "picture.png";
    QTest::newRow("JPEG") << 1 << "picture"
                          << "picture.jpg";
    QTest::newRow("BMP") << 2 << "picture"
                         << "picture.bmp";
    QTest::newRow("typed suffix kept") << 2 << "picture.png"
                                       << "picture.png";
}

void tst_FileDialogs::typedNameGetsTheFiltersSuffix()
{
    QFETCH(int, filterIndex);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        // Going through another filter first: the suffix must follow the last choice.
        chooseFilterAndType(dialog, 1, QString());
        // The row's own filter is chosen last; only its suffix may be added to the typed name.
        chooseFilterAndType(dialog, filterIndex, typed);
        acceptDialog(dialog);
    });
    QString path;
    QCOMPARE(saveFileDialog(nullptr, dir->path(), QString(), &path), int(QDialog::Accepted));
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    // The suffix is added to the name in the chosen folder, giving an absolute path.
    QCOMPARE(path, dir->filePath(chosen));
}

void tst_FileDialogs::replacingIsConfirmedForTheCompletedName_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("result");

    QTest::newRow("replace") << true << int(QDialog::Accepted);
    QTest::newRow("keep, then cancel") << false << int(QDialog::Rejected);
}

// The dialog asks before replacing a file only if it knows the completed name when the user
// accepts; completing the name afterwards would overwrite picture.jpg without a question.
void tst_FileDialogs::replacingIsConfirmedForTheCompletedName()
{
    QFETCH(bool, replace);
    QFETCH(int, result);

    // The existing picture.jpg is what the name "picture" becomes under the JPEG filter, so only a
    // dialog that completes the name before accepting can ask about it.
    QVERIFY(touch(dir->filePath(QStringLiteral("picture.jpg"))));
    QString question;
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        chooseFilterAndType(dialog, 1, QStringLiteral("picture"));
        acceptDialog(dialog);
    });
    // This step only runs if the dialog asks; if it never does, allStepsRan fails.
    script.then<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // After No, a save dialog has to be answered once more; cancelling it makes the whole call
    // return Rejected.
    if (!replace)
        script.then<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });

    QString path;
    QCOMPARE(saveFileDialog(nullptr, dir->path(), QString(), &path), result);
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    // The question must name the completed file, not the typed "picture".
    QVERIFY2(question.startsWith(QLatin1String("picture.jpg")), qPrintable(question));
    // The old file is replaced only after Yes; after No and cancel, the path comes back empty.
    QCOMPARE(path, replace ? dir->filePath(QStringLiteral("picture.jpg")) : QString());
}

QTEST_MAIN(tst_FileDialogs)

#include "tst_filedialogs.moc"
