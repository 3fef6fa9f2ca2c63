// The single-instance guard: the handshake's reading in process, and real starts of the guard
// as separate processes.

#include "instancehandshake.h"
#include "singleapplicationprivate.h"
#include "syntheticdng.h"
#include "testinstancename.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The key that readInChunks hands the reader as the one to expect; the handshake tests encode with
// it, so a handshake encoded with any other key must be refused.
const QString KEY = QStringLiteral("a-key-of-44-characters-like-the-real-ones-0=");

// Reads `bytes` given in chunks of `chunk` bytes, as a socket would deliver them.
InstanceReading readInChunks(const QByteArray &bytes, int chunk, InstanceConnection *connection)
{
    // The buffer has one position for both reading and writing, so each chunk is written at the
    // end and the read position is put back afterwards; the reader then resumes where its last
    // call stopped, as it would on a socket.
    QByteArray received;
    QBuffer device(&received);
    device.open(QIODevice::ReadWrite);
    InstanceReading total;
    for (int at = 0; at < bytes.size(); at += chunk) {
        const qint64 position = device.pos();
        device.seek(received.size());
        device.write(bytes.mid(at, chunk));
        device.seek(position);
        // Each call sees only the bytes delivered so far, so `connection` must keep the partial
        // state between calls; passing a fresh one per chunk would lose the earlier bytes.
        const InstanceReading reading = readInstanceConnection(device, *connection, KEY);
        // Flags are ORed and file lists appended, so a result seen in any chunk survives the later
        // calls that find nothing new.
        total.close = total.close || reading.close;
        total.instanceStarted = total.instanceStarted || reading.instanceStarted;
        total.files += reading.files;
        // Nothing is read after a close, as a closed connection would receive nothing more;
        // without this, a later chunk could still add files to a refused stream.
        if (total.close)
            break;
    }
    return total;
}

// Writes `length` as the qint64 that leads each message, eight bytes at the same stream version
// the hand-built rows below use, so tests can build any body, including negative or oversized
// ones, around it.
QByteArray header(qint64 length)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << length;
    return bytes;
}

// One start of the guard in a process of its own.
class Start
{
public:
    // Every start gets the variable named by testInstanceVariable() set from this test's pid, so
    // the starts of one run share an instance name and differ from those of another run.
    explicit Start(const QStringList &arguments = {},
                   const QString &program = QStringLiteral(INSTANCE_HELPER))
    {
        process.setProgram(program);
        process.setArguments(arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QString::fromLatin1(testInstanceVariable()),
            QStringLiteral("tintreel-test-%1").arg(QCoreApplication::applicationPid()));
        process.setProcessEnvironment(environment);
        process.start();
    }
    ~Start()
    {
        // SIGCONT comes first because a stopped process cannot read "quit"; a process that ignores
        // it is killed after five seconds.
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGCONT);
            process.write("quit\n");
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(2000);
        }
    }
    // Waits for a line starting with `prefix` and returns it, or an empty string.
    QString waitForLine(const QString &prefix, int milliseconds = 5000)
    {
        // Lines not starting with `prefix` are read and dropped, so a test must wait for lines in
        // the order the process prints them, or a later wait misses a line already consumed.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line;
            }
            // Gives up early only once the process has ended and no whole line is left to read;
            // otherwise it polls in 50 ms steps until the time is up.
            if (!process.waitForReadyRead(50) && process.state() == QProcess::NotRunning
                && !process.canReadLine())
                return QString();
        }
        return QString();
    }
    // True when the process ended by itself with status 0 within `milliseconds`.
    bool endsWithSuccess(int milliseconds)
    {
        // A crash, a kill or a nonzero exit code all count as false, as does still running after
        // `milliseconds`.
        return process.waitForFinished(milliseconds) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }
    qint64 pid() const { return process.processId(); }
    void signal(int number) { ::kill(pid_t(process.processId()), number); }

    QProcess process;
};

} // namespace

class tst_SingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void handshakeInAnyChunks();
    void handshakeWithFiles();
    void badHandshakes_data();
    void badHandshakes();
    void keysDifferByUser();
    void userNameComesFromThePasswordDatabase();
    void secondStartHandsOverAndEnds();
    void killedPrimaryLeavesTheNextStartPrimary();
    void stoppedPrimaryStillGetsTheHandOver();
    void malformedPeersAreClosed();
    void twentyStartsAtOnceGiveOnePrimary();
    void peerOfAnotherUserIsKeptOut();
    void closingWindowLetsTheNextStartBePrimary();
};

void tst_SingleApplication::handshakeInAnyChunks()
{
    // The sizes match the layout the "key claiming 4 GiB" row writes by hand: the 8-byte length, a
    // 4-byte key length, the key's bytes, one byte, four bytes and the 2 bytes whose last is the
    // one the "wrong checksum" row flips.
    const QByteArray handshake = encodeHandshake(KEY, NewInstanceConnection, 0);
    QCOMPARE(handshake.size(), 8 + 4 + KEY.size() + 1 + 4 + 2);
    // Every chunk size from 1 to the whole handshake is tried, so every split point between two
    // reads is reached at least once.
    for (int chunk = 1; chunk <= handshake.size(); ++chunk) {
        InstanceConnection connection;
        const InstanceReading reading = readInChunks(handshake, chunk, &connection);
        QVERIFY2(reading.instanceStarted && !reading.close, qPrintable(QString::number(chunk)));
        // Beyond the result, the connection must end in ConnectedStage, so what follows the
        // handshake is read as a later message.
        QCOMPARE(connection.stage, quint8(ConnectedStage));
    }
}

void tst_SingleApplication::handshakeWithFiles()
{
    // The non-ASCII path checks that the files message keeps characters beyond Latin-1 on the way
    // through.
    const QStringList files = { QStringLiteral("/photos/a.jpg"),
                                QStringLiteral("/photos/Ü b.CR2") };
    const QByteArray bytes = encodeHandshake(KEY, NewInstanceConnection, 0)
        + encodeFilesMessage(files);
    // Chunk 1 splits every field, 7 splits them unevenly, and 1000, longer than the bytes,
    // delivers everything in one read.
    for (int chunk : { 1, 7, 1000 }) {
        InstanceConnection connection;
        const InstanceReading reading = readInChunks(bytes, chunk, &connection);
        QVERIFY(reading.instanceStarted);
        QCOMPARE(reading.files, QList<QStringList>() << files);
    }
}

void tst_SingleApplication::badHandshakes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = encodeHandshake(KEY, NewInstanceConnection, 0);
    QByteArray wrongChecksum = good;
    // Flipping the lowest bit of the last byte leaves the length and key intact, so only the
    // checksum can reject it.
    wrongChecksum[wrongChecksum.size() - 1] = char(wrongChecksum.at(wrongChecksum.size() - 1) ^ 1);
    // The body without its 8-byte header plus two extra bytes; under a header that counts them,
    // the length is consistent but the body is two bytes longer than the handshake.
    QByteArray trailing = good.mid(8) + "xy";
    QTest::newRow("wrong key") << encodeHandshake(QStringLiteral("another"), 1, 0);
    QTest::newRow("wrong checksum") << wrongChecksum;
    QTest::newRow("body of length 0") << header(0);
    // A negative length is followed by a real body, so a reader that took it as a large unsigned
    // count would wait for the rest instead of closing.
    QTest::newRow("negative length") << header(-5) + good.mid(8);
    // Only 100 bytes follow a length of 2^63 - 1, so the reader must refuse from the header alone,
    // not wait for a body that never comes.
    QTest::newRow("huge length") << header(Q_INT64_C(0x7fffffffffffffff)) + QByteArray(100, 'x');
    // One over MAX_HANDSHAKE_BODY, the smallest length the limit has to refuse.
    QTest::newRow("just over 64 KiB") << header(MAX_HANDSHAKE_BODY + 1) + QByteArray(100, 'x');
    QTest::newRow("bytes after the checksum") << header(trailing.size()) + trailing;
    QByteArray inner;
    {
        QDataStream stream(&inner, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        // The body claims a key of 0xFFFFFFF0 bytes while holding eleven, so the key length must
        // be checked against the body before anything is allocated or read.
        stream << quint32(0xFFFFFFF0) << qint8(1) << quint32(0) << quint16(0);
    }
    QTest::newRow("key claiming 4 GiB") << header(inner.size()) + inner;
    // A valid handshake followed by a files message one byte over MAX_FILES_MESSAGE: the
    // connection is already up, and the cap still has to close it.
    QTest::newRow("files message over the cap")
        << good + header(MAX_FILES_MESSAGE + 1) + QByteArray(64, 'x');
    // Four bytes that announce a billion paths: Qt's own reading of a string list would reserve
    // room for all of them first (8 GB) and end the primary.
    QByteArray billion;
    {
        QDataStream stream(&billion, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        stream << quint32(0x40000000) << QStringLiteral("a.jpg");
    }
    QTest::newRow("files message announcing a billion paths")
        << good + header(billion.size()) + billion;
}

void tst_SingleApplication::badHandshakes()
{
    QFETCH(QByteArray, bytes);
    InstanceConnection connection;
    // Every row, read three bytes at a time, must end in a close, and none may yield any files.
    const InstanceReading reading = readInChunks(bytes, 3, &connection);
    QVERIFY(reading.close);
    QVERIFY(reading.files.isEmpty());
}

void tst_SingleApplication::keysDifferByUser()
{
    // The flag decides whether the user counts: with true, alice and bob get different keys; with
    // false, both get the same key.
    const QString alice = SingleApplicationPrivate::deriveKey(QStringLiteral("alice"), true);
    QCOMPARE(alice.size(), 44);
    QVERIFY(alice.endsWith(QLatin1Char('=')));
    // A '/' must not occur, which the test requires of every key it checks here.
    QVERIFY(!alice.contains(QLatin1Char('/')));
    QVERIFY(alice != SingleApplicationPrivate::deriveKey(QStringLiteral("bob"), true));
    QCOMPARE(SingleApplicationPrivate::deriveKey(QStringLiteral("alice"), false),
             SingleApplicationPrivate::deriveKey(QStringLiteral("bob"), false));
}

void tst_SingleApplication::userNameComesFromThePasswordDatabase()
{
    // USERNAME is set to a name other than the effective user's, so the result must come from the
    // password database for geteuid() and not from the environment.
    qputenv("USERNAME", "someone-else");
    QCOMPARE(SingleApplicationPrivate::currentUserName(),
             QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
}

void tst_SingleApplication::secondStartHandsOverAndEnds()
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    // An empty file is enough: only its existence matters to the start that is handed it.
    QFile(photo).open(QIODevice::WriteOnly);
    Start primary;
    QVERIFY(!primary.waitForLine(QStringLiteral("primary")).isEmpty());
    // Relative paths are made absolute by the start that was given them.
    Start second({ photo, QStringLiteral("--not-a-file"), QStringLiteral("missing.jpg") });
    QVERIFY(second.endsWithSuccess(5000));
    // The second start must not have printed "primary" at any point before it ended.
    QCOMPARE(second.waitForLine(QStringLiteral("primary"), 100), QString());
    // "started" is waited for before "files"; since waitForLine drops lines, the primary has to
    // print them in that order.
    QVERIFY(!primary.waitForLine(QStringLiteral("started")).isEmpty());
    QCOMPARE(primary.waitForLine(QStringLiteral("files")), QStringLiteral("files ") + photo);
}

void tst_SingleApplication::killedPrimaryLeavesTheNextStartPrimary()
{
    {
        Start primary;
        QVERIFY(!primary.waitForLine(QStringLiteral("primary")).isEmpty());
        // SIGKILL gives the primary no chance to clean up, so the next start has to become primary
        // despite whatever the killed one left behind.
        primary.signal(SIGKILL);
        QVERIFY(primary.process.waitForFinished(5000));
    }
    Start next;
    QVERIFY(!next.waitForLine(QStringLiteral("primary")).isEmpty());
}

void tst_SingleApplication::stoppedPrimaryStillGetsTheHandOver()
{
    Start primary;
    QVERIFY(!primary.waitForLine(QStringLiteral("primary")).isEmpty());
    primary.signal(SIGSTOP);
    // It ends while the primary is still stopped: it does not wait for the primary to come back.
    Start second;
    QVERIFY(second.endsWithSuccess(5000));
    // Only after the second start has ended is the primary resumed, and it then reports the
    // hand-over it was sent while stopped.
    primary.signal(SIGCONT);
    QVERIFY(!primary.waitForLine(QStringLiteral("started")).isEmpty());
}

void tst_SingleApplication::malformedPeersAreClosed()
{
    Start primary;
    QVERIFY(!primary.waitForLine(QStringLiteral("primary")).isEmpty());
    // The primary prints its key as "key " followed by the key; dropping the first four characters
    // leaves the name the peers connect to.
    const QString key = primary.waitForLine(QStringLiteral("key")).mid(4);
    QVERIFY(!key.isEmpty());

    auto peer = [&key](const QByteArray &bytes) {
        // A fresh socket per call, freed on return, so each malformed peer is its own connection.
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(key);
        if (!socket->waitForConnected(2000))
            return false;
        socket->write(bytes);
        socket->flush();
        // The primary closes a malformed connection at once.
        return socket->waitForDisconnected(3000);
    };
    // A length of 2^40 followed by 4 KiB, well past any limit, must be closed without waiting for
    // the body.
    QVERIFY(peer(header(Q_INT64_C(1) << 40) + QByteArray(4096, 'x')));
    QVERIFY(peer(encodeHandshake(QStringLiteral("not the key"), NewInstanceConnection, 0)));
    // Within 300 ms neither malformed peer may count as a new start.
    QCOMPARE(primary.waitForLine(QStringLiteral("started"), 300), QString());

    // A well-formed handshake that arrives byte by byte is taken.
    QLocalSocket slow;
    slow.connectToServer(key);
    QVERIFY(slow.waitForConnected(2000));
    const QByteArray handshake = encodeHandshake(key, NewInstanceConnection, 0);
    for (char byte : handshake) {
        slow.write(&byte, 1);
        slow.waitForBytesWritten(1000);
        // Two milliseconds between bytes make it likely that each byte arrives in a read of its
        // own.
        QThread::msleep(2);
    }
    QVERIFY(!primary.waitForLine(QStringLiteral("started")).isEmpty());
}

void tst_SingleApplication::twentyStartsAtOnceGiveOnePrimary()
{
    // All twenty processes are started before any is waited for, so they race for the primary
    // role.
    std::vector<std::unique_ptr<Start>> starts;
    for (int i = 0; i < 20; ++i)
        starts.push_back(std::make_unique<Start>());
    Start *primary = nullptr;
    int handedOver = 0;
    QStringList seen; // what each start did, for a failure's message
    for (auto &start : starts) {
        // Each start gets up to ten seconds to end with success; one still running after that is
        // taken as the primary, and one that ended otherwise is neither.
        if (start->endsWithSuccess(10000))
            ++handedOver;
        else if (!primary && start->process.state() == QProcess::Running)
            primary = start.get();
        seen.append(start->process.state() == QProcess::Running
                        ? QStringLiteral("running")
                        : QStringLiteral("ended %1").arg(start->process.exitCode()));
    }
    // Exactly nineteen must have handed over; on failure, the message lists what each of the
    // twenty did in start order.
    QVERIFY2(handedOver == 19, qPrintable(seen.join(QStringLiteral(", "))));
    QVERIFY(primary);
    QVERIFY(!primary->waitForLine(QStringLiteral("primary")).isEmpty());
    // Each later start reached the primary; none was lost between two would-be primaries.
    for (int i = 0; i < 19; ++i)
        QVERIFY2(!primary->waitForLine(QStringLiteral("started")).isEmpty(),
                 qPrintable(QString::number(i)));
}

// The primary's socket admits its own user alone: a process of another user cannot connect,
// even knowing the key, and the primary hears nothing of it.
void tst_SingleApplication::peerOfAnotherUserIsKeptOut()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // setpriv run as root is what lets the peer run under another user and group id.
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run a peer as another user");
    Start primary;
    QVERIFY(!primary.waitForLine(QStringLiteral("primary")).isEmpty());
    const QString key = primary.waitForLine(QStringLiteral("key")).mid(4);
    QVERIFY(!key.isEmpty());

    // With no user arguments the helper runs directly and mid(1) drops its own name from the
    // arguments; otherwise setpriv runs with the user arguments followed by the helper's name,
    // "--peer" and the key.
    auto peer = [&](const QStringList &asUser) {
        QProcess process;
        process.start(asUser.isEmpty() ? QStringLiteral(INSTANCE_HELPER) : setpriv,
                      asUser
                          + QStringList { QStringLiteral(INSTANCE_HELPER), QStringLiteral("--peer"),
                                          key }
                                .mid(asUser.isEmpty() ? 1 : 0));
        // The helper's exit code, or -1 if it did not finish within ten seconds or did not exit
        // normally.
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            ? process.exitCode()
            : -1;
    };
    // The helper must be reachable for the other user; the build tree is under root's folders.
    if (!QFileInfo(QStringLiteral(INSTANCE_HELPER)).isExecutable())
        QSKIP("the helper cannot be run");
    // A peer under other user and group ids with no supplementary groups must exit with 1, and the
    // primary must report nothing within half a second.
    QCOMPARE(peer({ QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups") }),
             1);
    QCOMPARE(primary.waitForLine(QStringLiteral("started"), 500), QString());
    // The same peer as the primary's own user is heard.
    QCOMPARE(peer({}), 0);
    QVERIFY(!primary.waitForLine(QStringLiteral("started")).isEmpty());
}

// The window closes while twenty camera RAW files without previews are still being developed
// for the strip, and the photographer starts the program again at once: the new start is the
// primary and opens its photo, instead of handing it to the process that is leaving; the leaving
// process still ends cleanly.
void tst_SingleApplication::closingWindowLetsTheNextStartBePrimary()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QString again = dir.filePath(QStringLiteral("again.png"));
    // The two pictures differ in size, 320x200 and 200x320, so a "shown" line tells which of the
    // two a start opened.
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(first));
    QVERIFY(picture.scaled(200, 320).save(again));
    // One 3000x2000 DNG is written once and linked twenty times, giving twenty RAW files to
    // develop for little disk space.
    SyntheticDng dng;
    dng.width = 3000;
    dng.height = 2000;
    const QString raw = dir.filePath(QStringLiteral("raw.dng"));
    QFile file(raw);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(dng.build()) > 0);
    file.close();
    QStringList photos { first };
    for (int i = 0; i < 20; ++i) {
        photos.append(dir.filePath(QStringLiteral("raw-%1.dng").arg(i)));
        QVERIFY(QFile::link(raw, photos.last()));
    }

    // The leaving start gets the PNG first and the twenty RAW files after it, so "shown 320x200"
    // is its first photo.
    Start leaving(photos, QStringLiteral(QUIT_HELPER));
    QVERIFY(!leaving.waitForLine(QStringLiteral("primary")).isEmpty());
    // Each step is awaited before the next, so the window closes only after the photo is shown and
    // "imported" has been printed.
    QCOMPARE(leaving.waitForLine(QStringLiteral("shown"), 30000), QStringLiteral("shown 320x200"));
    QVERIFY(!leaving.waitForLine(QStringLiteral("imported"), 30000).isEmpty());
    leaving.process.write("close\n");
    QVERIFY(!leaving.waitForLine(QStringLiteral("closed"), 30000).isEmpty());

    Start next({ again }, QStringLiteral(QUIT_HELPER));
    // The new start must print "primary" and show its own 200x320 picture, not hand it to the
    // process that is closing.
    QVERIFY(!next.waitForLine(QStringLiteral("primary"), 10000).isEmpty());
    QCOMPARE(next.waitForLine(QStringLiteral("shown"), 30000), QStringLiteral("shown 200x320"));
    // The leaving process must then finish with code 0 within thirty seconds.
    QVERIFY(leaving.endsWithSuccess(30000));
}

QTEST_GUILESS_MAIN(tst_SingleApplication)
#include "tst_singleapplication.moc"
