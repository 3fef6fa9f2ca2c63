/*
 * Checks the pieces a sandboxed RAW helper process relies on. Replies and requests must come
 * through encoding and decoding with every field intact, and anything cut, padded, of another
 * magic or version, or with lengths pointing past the end must be refused with the output left as
 * it was. Over-long replies are trimmed to fit RawHelperReply::MOST_BYTES. A shared-memory picture
 * is taken only when the descriptor is exactly large enough and sealed against shrinking, growing
 * and writing. A separate probe program reports what the sandbox refuses and what it allows.
 */
#include "rawhelperreply.h"
#include "rawhelperrequest.h"
#include "rawhelperstate.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RawHelperReply)

namespace {

// Sets every field to a non-default value, including accented failure text and an empty library
// line, so a round trip that dropped a field, mangled UTF-8 or lost an empty string would show.
RawHelperReply fullReply()
{
    RawHelperReply reply;
    reply.succeeded = true;
    reply.defaultSize = QSize(6000, 4000);
    reply.pictureSize = QSize(120, 80);
    reply.failure = QStringLiteral("données endommagées at 1378");
    reply.debugLines = QStringList { QStringLiteral("Using thumbnail") };
    reply.libraryLines = QStringList { QStringLiteral("LibRaw: a"), QString() };
    return reply;
}

// Compares, field by field, the six fields fullReply fills; a field added to the reply and not
// listed here would go unchecked.
bool sameReply(const RawHelperReply &a, const RawHelperReply &b)
{
    return a.succeeded == b.succeeded && a.defaultSize == b.defaultSize
        && a.pictureSize == b.pictureSize && a.failure == b.failure && a.debugLines == b.debugLines
        && a.libraryLines == b.libraryLines;
}

// Takes the bytes by value so the caller's array is left as it was, then overwrites four bytes at
// the offset with the number in little-endian order; the offset plus four must lie within the
// array.
QByteArray withNumberAt(QByteArray bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// Shared memory holding a picture of the given bytes, with the seals given.
int sharedMemory(qint64 bytes, int seals)
{
    // MFD_ALLOW_SEALING is needed for F_ADD_SEALS to succeed later; ftruncate zero-fills, so every
    // pixel starts black.
    const int memory = ::memfd_create("test-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory < 0 || ::ftruncate(memory, bytes) != 0)
        return -1;
    // With no seals asked for, the memory stays unsealed, which the "not sealed" row relies on;
    // any failure returns -1 for the test to catch.
    if (seals != 0 && ::fcntl(memory, F_ADD_SEALS, seals) != 0)
        return -1;
    return memory;
}

} // namespace

class tst_RawHelper : public QObject
{
    Q_OBJECT

private slots:
    void repliesComeThroughWhole();
    void damagedRepliesAreRefused_data();
    void damagedRepliesAreRefused();
    void longRepliesAreCutToFit();
    void requestsComeThroughWhole();
    void sharedPictureMustBeWholeAndSealed_data();
    void sharedPictureMustBeWholeAndSealed();
    void sandboxRefusesWhatLibRawNeverNeeds();
};

void tst_RawHelper::repliesComeThroughWhole()
{
    RawHelperReply decoded;
    QVERIFY(RawHelperReply::decode(fullReply().encoded(), &decoded));
    QVERIFY(sameReply(decoded, fullReply()));
}

void tst_RawHelper::damagedRepliesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every row is a damaged copy of this one valid encoding, so each row differs from an accepted
    // reply in a single way.
    const QByteArray whole = fullReply().encoded();
    // The failure's length sits after the 24-byte header; its text is 28 bytes in UTF-8.
    const int failureLengthAt = 24;
    // Steps over the four-byte failure length and the failure text to reach the count of debug
    // lines.
    const int debugCountAt = failureLengthAt + 4 + 28;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << whole.left(24);
    // Dropping the final byte cuts the last line, and one byte added leaves trailing data; both
    // must be refused, so the length has to match exactly.
    QTest::newRow("cut in the last line") << whole.left(whole.size() - 1);
    QTest::newRow("a byte too many") << whole + 'x';
    QTest::newRow("another magic") << withNumberAt(whole, 0, 0x12345678);
    QTest::newRow("another version") << withNumberAt(whole, 4, 0x0002) + whole.mid(6);
    // Only the byte at offset 6 changes, to 7, so the outcome flag alone makes the reply invalid.
    QTest::newRow("neither success nor failure") << whole.left(6) + char(7) + whole.mid(7);
    // The cast stores the bit pattern of -5, 0xFFFFFFFB, so a decoder reading the field as signed
    // sees a negative width.
    QTest::newRow("negative width") << withNumberAt(whole, 16, quint32(-5));
    QTest::newRow("failure longer than the reply") << withNumberAt(whole, failureLengthAt, 1000);
    // The largest 32-bit length, far past any reply, must be refused just like the 1000-byte one.
    QTest::newRow("failure of 4 GB") << withNumberAt(whole, failureLengthAt, 0xffffffffu);
    QTest::newRow("a billion lines") << withNumberAt(whole, debugCountAt, 1'000'000'000);
    // Appending MOST_BYTES zeros pushes the total past the limit whatever the valid reply's own
    // size.
    QTest::newRow("over the largest reply") << whole + QByteArray(RawHelperReply::MOST_BYTES, '\0');
}

// A helper that LibRaw has gone wrong in may say anything: nothing of a reply that is not whole
// and of this version is taken.
void tst_RawHelper::damagedRepliesAreRefused()
{
    QFETCH(QByteArray, bytes);
    RawHelperReply reply = fullReply();
    // A marker value in the output shows that decode writes nothing unless the whole reply is
    // valid.
    reply.failure = QStringLiteral("untouched");
    QVERIFY(!RawHelperReply::decode(bytes, &reply));
    QCOMPARE(reply.failure, QStringLiteral("untouched"));
}

void tst_RawHelper::longRepliesAreCutToFit()
{
    RawHelperReply reply;
    // 5000 copies of é, two bytes each in UTF-8; the decoded failure keeps exactly the first 1000
    // characters.
    reply.failure = QString(5000, QChar(0x00e9));
    // 2000 lines of 100 characters, far more than MOST_BYTES can hold: some lines are dropped, but
    // the first survives at its full length.
    for (int i = 0; i < 2000; ++i)
        reply.libraryLines.append(QString(100, 'x'));
    const QByteArray bytes = reply.encoded();
    QVERIFY(bytes.size() <= RawHelperReply::MOST_BYTES);
    RawHelperReply decoded;
    QVERIFY(RawHelperReply::decode(bytes, &decoded));
    QCOMPARE(decoded.failure, QString(1000, QChar(0x00e9)));
    QVERIFY(!decoded.libraryLines.isEmpty());
    QVERIFY(decoded.libraryLines.size() < 2000);
    QCOMPARE(decoded.libraryLines.first(), QString(100, 'x'));
}

void tst_RawHelper::requestsComeThroughWhole()
{
    RawHelperRequest request;
    request.kind = RawHelperRequest::Kind::Read;
    request.scaledSize = QSize(120, 80);
    RawHelperRequest decoded;
    QVERIFY(RawHelperRequest::decode(request.encoded(), &decoded));
    QCOMPARE(int(decoded.kind), int(RawHelperRequest::Kind::Read));
    QCOMPARE(decoded.scaledSize, QSize(120, 80));

    QByteArray unknownKind = request.encoded();
    // Byte 6 holds the kind here; 9 is not a known kind.
    unknownKind[6] = 9;
    QVERIFY(!RawHelperRequest::decode(unknownKind, &decoded));
    // A request cut to 15 bytes and one with a byte appended are both refused, so the length must
    // match exactly.
    QVERIFY(!RawHelperRequest::decode(request.encoded().left(15), &decoded));
    QVERIFY(!RawHelperRequest::decode(request.encoded() + 'x', &decoded));
}

void tst_RawHelper::sharedPictureMustBeWholeAndSealed_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("seals");
    QTest::addColumn<bool>("taken");
    // All four seals: the memory can neither shrink, grow nor be written, and no further seal can
    // be added.
    const int sealed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;
    // 16 x 8 pixels at 4 bytes each is 512 bytes, exactly the picture's size; one row less is 448
    // bytes and is refused.
    QTest::newRow("whole and sealed") << qint64(16 * 8 * 4) << sealed << true;
    QTest::newRow("a row short") << qint64(16 * 7 * 4) << sealed << false;
    QTest::newRow("not sealed") << qint64(16 * 8 * 4) << 0 << false;
    // Lacks F_SEAL_SHRINK and F_SEAL_GROW, so the size could still change after the check.
    QTest::newRow("may still shrink")
        << qint64(16 * 8 * 4) << (F_SEAL_WRITE | F_SEAL_SEAL) << false;
    // Lacks F_SEAL_WRITE and F_SEAL_GROW, so another holder could still change the pixels.
    QTest::newRow("may still be written")
        << qint64(16 * 8 * 4) << (F_SEAL_SHRINK | F_SEAL_SEAL) << false;
}

void tst_RawHelper::sharedPictureMustBeWholeAndSealed()
{
    QFETCH(qint64, bytes);
    QFETCH(int, seals);
    QFETCH(bool, taken);
    const int memory = sharedMemory(bytes, seals);
    QVERIFY(memory >= 0);
    QImage picture = RawHelperState::pictureFromSharedMemory(memory, QSize(16, 8));
    ::close(memory);
    QCOMPARE(!picture.isNull(), taken);
    if (taken) {
        QCOMPARE(picture.size(), QSize(16, 8));
        // The mapping outlives the descriptor, and a change stays in this process.
        QCOMPARE(picture.pixel(15, 7), qRgb(0, 0, 0));
        picture.setPixel(15, 7, qRgb(10, 20, 30));
        QCOMPARE(picture.pixel(15, 7), qRgb(10, 20, 30));
    }
}

// From the inside of the sandbox: no file opened by name, no network, no new process or
// program, no signal to another process; threads and shared memory, which LibRaw and the
// picture handed back need, work.
void tst_RawHelper::sandboxRefusesWhatLibRawNeverNeeds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A real file the probe tries to open by name; inside the sandbox that open must fail.
    const QString readable = dir.filePath(QStringLiteral("readable.txt"));
    QFile file(readable);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    QProcess probe;
    // SANDBOX_PROBE is the probe program's path, defined by the build; the probe gets the readable
    // file and a path it tries to create.
    probe.start(QStringLiteral(SANDBOX_PROBE), { readable, dir.filePath("created.txt") });
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines
        = QString::fromLatin1(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The order is fixed, one line per attempt, so any line missing or out of place fails the
    // comparison.
    QCOMPARE(lines,
             (QStringList { "open-for-reading refused", "create-file refused",
                            "network-socket refused", "new-process refused", "run-program refused",
                            "signal-parent refused", "thread allowed", "shared-memory allowed" }));
    // Checked here as well, so a create that succeeded but was reported as refused still fails the
    // test.
    QVERIFY(!QFile::exists(dir.filePath("created.txt")));
}

QTEST_GUILESS_MAIN(tst_RawHelper)
#include "tst_rawhelper.moc"
