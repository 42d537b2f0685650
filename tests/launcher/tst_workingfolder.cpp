// Where the demonstrations run: in the launcher's folder when the programs can
// write there, otherwise in the user's own folder, laid out anew on every
// start from the installed run-time folder.
#include "workingfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString FONT = "src/animation_part/arial.ttf";
const QString BLANK = "src/animation_part/plots/blank_img.png";
const QString STATISTICS = "src/animation_part/statistics.dat";
const QString SCRIPT = "src/animation_part/gnuscript_mode1.txt";
const QString PLOT = "src/animation_part/plots/gnuplot.png";

bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestWorkingFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writableFolderIsUsedInPlace();
    void unwritableFolderSendsTheRunsToTheUsersFolder();
    void layOutRepairsTheUsersFolder_data();
    void layOutRepairsTheUsersFolder();
    void nothingWritableGivesNoFolder();
    void startsAndLocksInTheChosenFolder();

private:
    QString installed() const { return QDir(root->path()).filePath("installed"); }
    QString user() const { return QDir(root->path()).filePath("user/Molbox"); }
    // The installed run-time folder: the font and the blank picture.
    void install()
    {
        QVERIFY(write(QDir(installed()).filePath(FONT), "font, version 2"));
        QVERIFY(write(QDir(installed()).filePath(BLANK), "blank picture"));
    }
    // Keeps the programs from writing in the installed folder: its plots
    // folder is a file. (A test run as root writes through any permission,
    // so permissions cannot show it here; the Windows installer's test
    // makes a real read-only install.)
    void blockInstalledFolder()
    {
        const QString plots = QDir(installed()).filePath("src/animation_part/plots");
        QVERIFY(QDir(plots).removeRecursively());
        QVERIFY(write(plots, "not a folder"));
    }

    QTemporaryDir *root = nullptr;
};

void TestWorkingFolder::init()
{
    root = new QTemporaryDir;
    QVERIFY(root->isValid());
    install();
}

void TestWorkingFolder::cleanup()
{
    SetDemonstrationFolder(QDir::currentPath());
    delete root;
}

void TestWorkingFolder::writableFolderIsUsedInPlace()
{
    QCOMPARE(ChooseDemonstrationFolder(installed(), user()), QDir(installed()).absolutePath());
    QVERIFY2(!QFileInfo::exists(user()), "nothing is written in the user's folder");
    const QStringList left = QDir(QDir(installed()).filePath("src/animation_part")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{"arial.ttf"});  // the write test leaves no file behind
}

void TestWorkingFolder::unwritableFolderSendsTheRunsToTheUsersFolder()
{
    blockInstalledFolder();
    QCOMPARE(ChooseDemonstrationFolder(installed(), user()), QDir(user()).absolutePath());
    const QDir work(user());
    QCOMPARE(read(work.filePath(FONT)), QByteArray("font, version 2"));
    QVERIFY(QFileInfo(work.filePath("src/animation_part/plots")).isDir());
    QVERIFY2(!QFileInfo::exists(work.filePath("Service")), "the programs run from where they are installed");
}

// What a start finds in the user's folder, and what the layout leaves.
void TestWorkingFolder::layOutRepairsTheUsersFolder_data()
{
    QTest::addColumn<QString>("place");     // relative to the user's folder
    QTest::addColumn<QString>("found");     // "file:CONTENT", "folder" or "link"
    QTest::addColumn<QString>("expected");  // "file:CONTENT", "none"

    QTest::newRow("last run's statistics are kept") << STATISTICS << "file:0 1000\n1 990\n" << "file:0 1000\n1 990\n";
    QTest::newRow("last plot is kept") << PLOT << "file:png" << "file:png";
    QTest::newRow("an older font is replaced") << FONT << "file:font, version 1" << "file:font, version 2";
    QTest::newRow("a missing font is copied") << FONT << "none" << "file:font, version 2";
    QTest::newRow("a folder in place of the statistics") << STATISTICS << "folder" << "none";
    QTest::newRow("a folder in place of a script") << SCRIPT << "folder" << "none";
    QTest::newRow("a folder in place of the font") << FONT << "folder" << "file:font, version 2";
    QTest::newRow("a link in place of the plot") << PLOT << "link" << "none";
    QTest::newRow("a file in place of the plots folder") << "src/animation_part/plots" << "file:x" << "folder";
}

void TestWorkingFolder::layOutRepairsTheUsersFolder()
{
    QFETCH(QString, place);
    QFETCH(QString, found);
    QFETCH(QString, expected);
    const QDir work(user());
    const QString path = work.filePath(place);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (found.startsWith("file:"))
        QVERIFY(write(path, found.mid(5).toUtf8()));
    else if (found == "folder")
        QVERIFY(write(path + "/inside", "x"));
    else if (found == "link")
        QVERIFY(QFile::link(QDir(root->path()).filePath("elsewhere"), path));

    QVERIFY(LayOutUserFolder(installed(), user()));

    const QFileInfo after(path);
    if (expected == "none")
        QVERIFY2(!after.exists() && !after.isSymLink(), qPrintable(place));
    else if (expected == "folder")
        QVERIFY(after.isDir() && !after.isSymLink());
    else {
        QVERIFY(after.isFile() && !after.isSymLink());
        QCOMPARE(read(path), expected.mid(5).toUtf8());
    }
    QVERIFY2(!QFileInfo::exists(QDir(root->path()).filePath("elsewhere")), "nothing is written through a link");
    QVERIFY(ProgramsCanWriteIn(user()));
}

void TestWorkingFolder::nothingWritableGivesNoFolder()
{
    blockInstalledFolder();
    QVERIFY(write(QDir(root->path()).filePath("user"), "a file where the user's folders would be"));
    QCOMPARE(ChooseDemonstrationFolder(installed(), user()), QString());
    QCOMPARE(ChooseDemonstrationFolder(installed(), QString()), QString());
}

// The launcher looks for the lock, and starts the program, by the folder it chose.
void TestWorkingFolder::startsAndLocksInTheChosenFolder()
{
    SetDemonstrationFolder(user());
    QCOMPARE(DemonstrationFolder(), QDir(user()).absolutePath());
    QCOMPARE(QString::fromStdString(DemonstrationLockPath()),
             QDir(user()).filePath("src/animation_part/demonstration.lock"));
    QVERIFY(QFileInfo(SimulationProgramPath()).isAbsolute());
    QCOMPARE(QDir::fromNativeSeparators(SimulationProgramPath()), QDir::current().filePath("Service/Molsim_project"));
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
