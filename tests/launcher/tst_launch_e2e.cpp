// End to end: the launcher starts the installed simulation program in mode 2
// and its window "Режим 2" appears on the display, or "Mode 2" when the
// launcher speaks English. Runs on an X display of its own (on_xvfb.sh) with
// the run-time layout as the working directory.
#include "launcherwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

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
    process.waitForFinished(30000);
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

} // namespace

class TestLaunchEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void telegraphWindowAppears_data();
    void telegraphWindowAppears();
};

void TestLaunchEndToEnd::telegraphWindowAppears_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Режим 2");
    QTest::newRow("English") << "en" << "Mode 2";
}

void TestLaunchEndToEnd::telegraphWindowAppears()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const QString runtime = qEnvironmentVariable("MOLBOX_RUNTIME");
    QVERIFY2(!runtime.isEmpty(), "MOLBOX_RUNTIME names the run-time layout");
    if (!QFileInfo(runtime + "/Service/Molsim_project").isExecutable())
        QSKIP(qPrintable("the simulation program is not installed: no " + runtime +
                         "/Service/Molsim_project"));
    QVERIFY2(findWindow(title).isEmpty(), "a window of an earlier run is still open");
    QDir::setCurrent(runtime);

    LauncherWindow window;
    QVERIFY(window.exposed());
    QVERIFY(window.chooseLanguage(language));
    window.click("AnimationMenu");
    window.chooseMode(2);
    window.click("LaunchAnimaton");

    QString id;
    QTRY_VERIFY_WITH_TIMEOUT(!(id = findWindow(title)).isEmpty(), APPEAR_TIMEOUT_MS);

    // Escape ends the simulation; should it not, its window's client is cut off.
    run("xdotool", {"key", "--window", id, "Escape"});
    const bool closed = QTest::qWaitFor([&] { return findWindow(title).isEmpty(); },
                                        CLOSE_TIMEOUT_MS);
    if (!closed) {
        run("xdotool", {"windowkill", id});
        QWARN("the simulation window did not close on Escape");
    }
}

QTEST_MAIN(TestLaunchEndToEnd)
#include "tst_launch_e2e.moc"
