// The launcher's platform layer on Linux: whether a program it started still
// runs. A program that has ended but that nobody has reaped yet (its parent
// does not wait, as under an init that reaps nothing) has ended.
#include "platform.h"

#include <QtTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int DEADLINE_MS = 30000;

enum class Child { Sleeping, EndedUnreaped, EndedReaped };

// True once the child has ended, without reaping it.
bool hasEnded(pid_t pid)
{
    siginfo_t info = {};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

} // namespace

Q_DECLARE_METATYPE(Child)

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void processRuns_data();
    void processRuns();
};

void TestPlatform::processRuns_data()
{
    QTest::addColumn<Child>("child");
    QTest::addColumn<bool>("runs");
    QTest::newRow("still running") << Child::Sleeping << true;
    QTest::newRow("ended, not yet reaped") << Child::EndedUnreaped << false;
    QTest::newRow("ended and reaped") << Child::EndedReaped << false;
}

void TestPlatform::processRuns()
{
    QFETCH(Child, child);
    QFETCH(bool, runs);

    const pid_t pid = fork();
    QVERIFY2(pid >= 0, "fork failed");
    if (pid == 0) {
        if (child == Child::Sleeping)
            pause();
        _exit(0);
    }
    if (child == Child::EndedUnreaped)
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(pid), DEADLINE_MS);
    if (child == Child::EndedReaped)
        QCOMPARE(waitpid(pid, nullptr, 0), pid);

    const bool found = ProcessRuns(pid);

    if (child == Child::Sleeping)
        kill(pid, SIGKILL);
    if (child != Child::EndedReaped)
        waitpid(pid, nullptr, 0);
    QCOMPARE(found, runs);
}

QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
