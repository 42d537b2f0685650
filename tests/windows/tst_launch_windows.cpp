// End to end on Windows: the launcher starts the installed simulation
// program in mode 2 and its window "Режим 2" appears, or "Mode 2" when the
// launcher speaks English; Windows' own calls find the window and close it.
// Runs under Wine in the Windows build's run-time layout (MOLBOX_RUNTIME).
#include "DemonstrationLock.h"
#include "launcherwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <windows.h>

namespace {

const int APPEAR_TIMEOUT_MS = 120000;
const int CLOSE_TIMEOUT_MS = 60000;

HWND findWindow(const QString &title)
{
    return FindWindowW(nullptr, reinterpret_cast<const wchar_t *>(title.utf16()));
}

// Ends the program of a window that did not close.
void endProgramOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (const HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, process)) {
        TerminateProcess(handle, 1);
        CloseHandle(handle);
    }
}

} // namespace

class TestLaunchWindows : public QObject
{
    Q_OBJECT

private slots:
    void telegraphWindowAppears_data();
    void telegraphWindowAppears();
};

void TestLaunchWindows::telegraphWindowAppears_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Режим 2");
    QTest::newRow("English") << "en" << "Mode 2";
}

void TestLaunchWindows::telegraphWindowAppears()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const QString runtime = qEnvironmentVariable("MOLBOX_RUNTIME");
    QVERIFY2(QFileInfo(runtime + "/Service/Molsim_project.exe").exists(),
             "MOLBOX_RUNTIME names the Windows run-time layout");
    QVERIFY2(findWindow(title) == nullptr, "a window of an earlier run is still open");
    QDir::setCurrent(runtime);

    LauncherWindow window;
    QVERIFY(window.exposed());
    QVERIFY(window.chooseLanguage(language));
    window.click("AnimationMenu");
    window.chooseMode(2);
    window.click("LaunchAnimaton");

    HWND simulation = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((simulation = findWindow(title)) != nullptr, APPEAR_TIMEOUT_MS);

    // Closing the window, as its close box does, ends the demonstration.
    QVERIFY(PostMessageW(simulation, WM_CLOSE, 0, 0));
    if (!QTest::qWaitFor([&] { return findWindow(title) == nullptr; }, CLOSE_TIMEOUT_MS)) {
        endProgramOf(simulation);
        QFAIL("the demonstration's window did not close");
    }
    // The next run may start once this one has let go of its files.
    QTRY_VERIFY_WITH_TIMEOUT(!demonstrationFilesInUse(), CLOSE_TIMEOUT_MS);
}

QTEST_MAIN(TestLaunchWindows)
#include "tst_launch_windows.moc"
