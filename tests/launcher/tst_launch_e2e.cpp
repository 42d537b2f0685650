// End to end: the launcher starts the installed simulation program in mode 2
// and its window "Режим 2" appears on the display, or "Mode 2" when the
// launcher speaks English. While that window is open "Запуск" says at once
// that a demonstration runs; once it has closed, "Запуск" starts the next one
// even while the old program still finishes its last plot. Runs on an X
// display of its own (on_xvfb.sh) in a copy of the run-time layout.
#include "DemonstrationLock.h"
#include "launcherwindow.h"
#include "startedrun.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// The waits are deadlines on the clock (QTest::qWaitFor): QTRY_*'s time
// counts only its own pauses, not the looks between them, which take long
// on a loaded machine with a sanitizer build.
const int APPEAR_TIMEOUT_MS = 120000;
const int CLOSE_TIMEOUT_MS = 60000;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Window titles in UTF-8 whatever the test's locale (xwininfo converts to it).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Id of the first window with the given title, or "" when there is none. The
// title is read from the window tree: it is a UTF-8 _NET_WM_NAME, which
// xdotool's name search does not see.
QString findWindow(const QString &title)
{
    const QString marker = '"' + title + "\": (";
    const QStringList lines = run("xwininfo", {"-root", "-tree"}).split('\n');
    for (const QString &line : lines) {
        if (line.contains(marker))
            return line.trimmed().section(' ', 0, 0);
    }
    return QString();
}

// A copy of the installed run-time layout whose plotting program can be held
// back: while the file "linger" exists, each gnuplot waits before it plots
// (and notes that it waits in "lingering"), as a slow machine's would. It
// looks for the file every 50 ms, for at most 10 minutes, so that a stand-in
// left by a test that died does not stay.
bool copyRuntimeWithSlowPlotting(const QString &runtime, const QString &copy)
{
    if (QProcess::execute("cp", {"-a", runtime + "/.", copy}) != 0)
        return false;
    const QString gnuplot = copy + "/src/animation_part/gnuplot/bin/gnuplot";
    const QString real = QFileInfo(gnuplot).canonicalFilePath();
    if (real.isEmpty() || !QFile::remove(gnuplot))
        return false;
    for (const char *generated : {"statistics_mode2.dat", "demonstration.lock"})
        QFile::remove(copy + "/src/animation_part/" + generated);
    QFile script(gnuplot);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nend=$(($(date +%s) + 600))\nwhile [ -e '" + copy.toUtf8() +
                 "/linger' ] && [ \"$(date +%s)\" -lt \"$end\" ]; do\n  touch '" + copy.toUtf8() +
                 "/lingering'\n  sleep 0.05\ndone\nexec '" + real.toUtf8() + "' \"$@\"\n");
    script.close();
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

// Presses Escape in the window titled `title` until it has gone, looking for
// it anew before each press (a key sent while the program is still busy
// starting can be lost); false if it is still there at `timeoutMs`.
//
// The window is given the keyboard first and the key goes to whatever has
// it. "xdotool key --window" would decide for the press and again for the
// release how to send them: when the window has closed on the press, the
// release finds no window with the keyboard, xdotool fails, and the server
// keeps Escape held down, so that the next demonstration's window closes as
// soon as it opens.
bool closeWithEscape(const QString &title, int timeoutMs)
{
    const int PRESS_INTERVAL_MS = 2000;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString id = findWindow(title);
        if (id.isEmpty())
            return true;
        run("xdotool", {"windowfocus", id, "key", "Escape"});
        if (QTest::qWaitFor([&] { return findWindow(title).isEmpty(); },
                            std::min<qint64>(PRESS_INTERVAL_MS, deadline.remainingTime())))
            return true;
    }
    return findWindow(title).isEmpty();
}

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestLaunchEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void launchAfterBack_data();
    void launchAfterBack();
};

void TestLaunchEndToEnd::launchAfterBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("runningText");
    QTest::newRow("Russian")
        << "ru" << QString::fromUtf8("Режим 2") << QString::fromUtf8("Ок")
        << QString::fromUtf8("Демонстрация уже запущена. Закройте её окно, чтобы начать новую.");
    QTest::newRow("English") << "en" << "Mode 2" << "OK"
                             << "A demonstration is already running. Close its window to start a new one.";
}

void TestLaunchEndToEnd::launchAfterBack()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, ok);
    QFETCH(QString, runningText);
    const QString runtime = qEnvironmentVariable("MOLBOX_RUNTIME");
    QVERIFY2(!runtime.isEmpty(), "MOLBOX_RUNTIME names the run-time layout");
    if (!QFileInfo(runtime + "/Service/Molsim_project").isExecutable())
        QSKIP(qPrintable("the simulation program is not installed: no " + runtime +
                         "/Service/Molsim_project"));
    QVERIFY2(findWindow(title).isEmpty(), "a window of an earlier run is still open");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(copyRuntimeWithSlowPlotting(runtime, folder.path()));
    QDir::setCurrent(folder.path());
    const std::string lock = (folder.path() + "/src/animation_part/demonstration.lock").toStdString();
    const QString statistics = folder.path() + "/src/animation_part/statistics_mode2.dat";

    LauncherWindow window;
    QVERIFY(window.exposed());
    QVERIFY(window.chooseLanguage(language));
    window.click("AnimationMenu");
    window.chooseMode(2);
    window.click("LaunchAnimaton");
    QVERIFY(QTest::qWaitFor([&] { return !findWindow(title).isEmpty(); }, APPEAR_TIMEOUT_MS));

    // While its window is open, a press (not part of the start: after the
    // double-click interval) says so at once and starts nothing.
    QVERIFY(QTest::qWaitFor([] { return !StartingDemonstration(); }, APPEAR_TIMEOUT_MS));
    {
        MessageBoxWatcher watcher(ok);
        window.click("LaunchAnimaton");
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().text, runningText);
    }

    // Back, while a gnuplot is held back: the window goes, the program lingers.
    QVERIFY(touch(folder.path() + "/linger"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder.path() + "/lingering"); }, APPEAR_TIMEOUT_MS));
    QVERIFY(closeWithEscape(title, CLOSE_TIMEOUT_MS));
    QVERIFY2(demonstrationFilesInUse(lock), "the old program still finishes its plot");
    QVERIFY2(!demonstrationRunning(lock), "the window let go of its part before it went");

    // Launch at once: it waits for the old program (which lets go once its
    // gnuplot is released) and starts the new one; a message box here fails
    // the test.
    // The gnuplot is let go once the launcher shows that it waits.
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        if (cursor != nullptr && cursor->shape() == Qt::WaitCursor)
            QFile::remove(folder.path() + "/linger");
    });
    release.start(10);
    window.click("LaunchAnimaton");
    release.stop();
    QVERIFY2(!QFile::exists(folder.path() + "/linger"), "the launch waited, with a busy cursor");
    QString id;
    QVERIFY(QTest::qWaitFor([&] { return !(id = findWindow(title)).isEmpty(); }, APPEAR_TIMEOUT_MS));
    // The new run's statistics are its own: they start again at time 0.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(statistics).size() > 0; }, APPEAR_TIMEOUT_MS));
    QFile records(statistics);
    QVERIFY(records.open(QIODevice::ReadOnly));
    QVERIFY2(records.readLine().startsWith("0 "), "the new run records from time 0");

    const bool closed = closeWithEscape(title, CLOSE_TIMEOUT_MS);
    if (!closed)
        run("xdotool", {"windowkill", id});
    QVERIFY2(closed, "the simulation window did not close on Escape");
    QVERIFY(QTest::qWaitFor([&] { return !demonstrationFilesInUse(lock); }, CLOSE_TIMEOUT_MS));
}

QTEST_MAIN(TestLaunchEndToEnd)
#include "tst_launch_e2e.moc"
