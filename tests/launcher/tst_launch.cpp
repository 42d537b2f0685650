// The launch button: the command line of each mode, the radius correction of
// modes 1 and 3 on small screens, and the detached start of a stand-in
// simulation program that records its arguments.
#include "DemonstrationLock.h"
#include "DemonstrationTable.h"
#include "launch.h"
#include "messageboxwatcher.h"
#include "launcherwindow.h"
#include "parameterpanel.h"
#include "startedrun.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLCDNumber>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <optional>
#include <cstdio>

namespace {

const char *const OK = "Ок";
const char *const RADIUS_TEXT =
    "Вы выбрали некорректную для отображения конфигурацию, радиус изменен на ";
const char *const HOLE_TEXT =
    "Частицы не проходят в такое узкое отверстие, диаметр отверстия изменен на ";

// Debug trace lines written while the test runs; the other messages go on
// to Qt Test's output.
QStringList traceLines;
QtMessageHandler testOutput = nullptr;
void recordTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        traceLines << message.simplified();
    else if (testOutput != nullptr)
        testOutput(type, context, message);
}

QString printfG(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return QString::fromLatin1(text);
}

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formatsLikePrintfWhateverTheLocale_data();
    void formatsLikePrintfWhateverTheLocale();
    void defaultsOnFullHdScreen_data();
    void defaultsOnFullHdScreen();
    void defaultsLaunchWithoutBox_data();
    void defaultsLaunchWithoutBox();
    void radiusCorrectedOnSmallScreen_data();
    void radiusCorrectedOnSmallScreen();
    void radiusRaisedToOneOnTinyScreen();
    void telegraphHoleZero();
    void holeWidenedForTheDiscs_data();
    void holeWidenedForTheDiscs();
    void decayWithOneParticle();
    void noModeChosenStartsNothing();
    void doubleClickStartsOneRun();
    void pressWhileStartingAsksForNothing();
    void programThatCannotStartIsReported_data();
    void programThatCannotStartIsReported();
    void runningDemonstrationStartsNothing_data();
    void runningDemonstrationStartsNothing();
    void endingDemonstrationIsWaitedFor_data();
    void endingDemonstrationIsWaitedFor();
    void runningBoxClosesWhenDemonstrationEnds();
    void englishLaunchPassesTheLanguage_data();
    void englishLaunchPassesTheLanguage();
    void englishMessages_data();
    void englishMessages();
    void messagesInTheLaunchersTypeSize_data();
    void messagesInTheLaunchersTypeSize();

private:
    // A press of its own: once the run started last is up (or has ended),
    // so that it is not taken for part of that start.
    void launch()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!StartingDemonstration(), 60000);
        press();
    }
    void press() { window->click("LaunchAnimaton"); }
    void chooseLanguage(const QString &language)
    {
        window->click("BackFromAnimation");
        QVERIFY(window->chooseLanguage(language));
        window->click("AnimationMenu");
    }
    // MOLBOX_LANG of every run, "none" where it was not set.
    QStringList languages()
    {
        QFile file(workDir->filePath("languages.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList calls()
    {
        QFile file(workDir->filePath("calls.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Whether a stand-in started in the working directory still runs.
    bool standInRunning()
    {
        const QString workPath = QDir(workDir->path()).canonicalPath();
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (!cmdline.open(QIODevice::ReadOnly) ||
                !cmdline.readAll().contains("Service/Molsim_project"))
                continue;
            if (QFileInfo("/proc/" + pid + "/cwd").canonicalFilePath() == workPath)
                return true;
        }
        return false;
    }
    void compileCommaLocale();
    static bool screenIs(int width, int height)
    {
        return QGuiApplication::primaryScreen()->geometry().size() == QSize(width, height);
    }

    QTemporaryDir commaLocales;  // a German locale of the test's own, with a decimal comma
    QTemporaryDir *workDir = nullptr;
    QString previousDir;
    LauncherWindow *window = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

// The machine need not have a locale with a decimal comma installed: the test
// compiles one of its own from the C library's sources, where setlocale finds
// it (LOCPATH).
void TestLaunch::compileCommaLocale()
{
    QVERIFY(commaLocales.isValid());
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8",
                                  commaLocales.filePath("de_DE.UTF-8")});
    QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
             localedef.readAllStandardError().constData());
    qputenv("LOCPATH", commaLocales.path().toLocal8Bit());
}

// Every test runs in a fresh working directory holding Service/Molsim_project,
// a shell script that appends its arguments, one run per line, to calls.txt,
// and the MOLBOX_LANG of its environment to languages.txt.
void TestLaunch::init()
{
    workDir = new QTemporaryDir;
    QVERIFY(workDir->isValid());
    QVERIFY(QDir(workDir->path()).mkpath("Service"));
    QFile program(workDir->filePath("Service/Molsim_project"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\necho \"${MOLBOX_LANG-none}\" >> '" +
                  workDir->filePath("languages.txt").toUtf8() + "'\necho \"$*\" >> '" +
                  workDir->filePath("calls.txt").toUtf8() + "'\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir->path());

    traceLines.clear();
    previousHandler = qInstallMessageHandler(recordTrace);
    testOutput = previousHandler;
    window = new LauncherWindow;
    QVERIFY(window->exposed());
    window->click("AnimationMenu");
}

void TestLaunch::cleanup()
{
    delete window;
    window = nullptr;
    qInstallMessageHandler(previousHandler);
    QDir::setCurrent(previousDir);
    delete workDir;
    workDir = nullptr;
}

void TestLaunch::formatsLikePrintfWhateverTheLocale_data()
{
    compileCommaLocale();
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 3.0 << "3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("small volume") << 0.1 + 3 * (0.4 / 9) << "0.233333";
    QTest::newRow("hole") << 0.049979979979979 << "0.04998";
    QTest::newRow("telegraph hole") << 0.399759759759759 << "0.39976";
    QTest::newRow("corrected radius") << 2.181818181818181 << "2.18182";
    QTest::newRow("smallest hole step") << 0.00078 << "0.00078";
    QTest::newRow("exponent below 1e-4") << 0.00001 << "1e-05";
    QTest::newRow("exponent from 1e6") << 1234567.0 << "1.23457e+06";
}

void TestLaunch::formatsLikePrintfWhateverTheLocale()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(printfG(value), text);  // the rule: printf %g in the C locale

    // A user whose numbers use a decimal comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char *cLocale = std::setlocale(LC_NUMERIC, nullptr);
    const QByteArray saved = cLocale ? cLocale : "C";
    const bool commaTookEffect = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
                                 std::localeconv()->decimal_point == QByteArray(",");
    const QString formatted = FormatParameter(value);
    std::setlocale(LC_NUMERIC, saved.constData());
    QLocale::setDefault(previous);

    QVERIFY2(commaTookEffect, "the decimal comma of the German locale did not take effect");
    QCOMPARE(formatted, text);
}

void TestLaunch::defaultsOnFullHdScreen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("decay") << 1 << "1 1000 3 5 0.233333 0.04998";
    QTest::newRow("telegraph") << 2 << "2 25 20 0.4";
    QTest::newRow("arrivals") << 3 << "3 1000 6 5 0.5 0.04998";
    // The speeds fill the whole vessel, where the default discs fit.
    QTest::newRow("speeds") << 4 << "4 1000 3 5";
}

void TestLaunch::defaultsOnFullHdScreen()
{
    if (!screenIs(1920, 1080))
        QSKIP("needs a primary screen of 1920 x 1080");
    QFETCH(int, mode);
    QFETCH(QString, arguments);

    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(mode);
    launch();
    QTRY_COMPARE(calls(), QStringList{arguments});
    QCOMPARE(watcher.seen.size(), 0);
    const int radiusPositions[] = {0, 22, 66, 55, 22};
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), radiusPositions[mode]);
}

void TestLaunch::defaultsLaunchWithoutBox_data()
{
    QTest::addColumn<int>("mode");
    for (const Demonstration &d : demonstrations)
        QTest::newRow(d.name.english) << d.number;
}

// On every screen a demonstration chosen and launched at its defaults starts
// without a box: where the table's radius does not fit on the screen, the
// radius slider offers the largest radius of its grid that does.
void TestLaunch::defaultsLaunchWithoutBox()
{
    QFETCH(int, mode);
    const Demonstration &chosen = demonstration(mode);
    const SliderRange grid = chosen.argumentFor(Parameter::Radius)->range;
    const auto gridRadius = [&](int position) {
        return intSliderToDouble(position, grid.min, grid.max, grid.count);
    };
    const int tablePosition = doubleSliderToInt(chosen.argumentFor(Parameter::Radius)->defaultValue,
                                                grid.min, grid.max, grid.count);

    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(mode);
    const int position = window->child<QSlider>("ParticleRadiusSlider")->value();
    launch();
    QTRY_COMPARE(calls().size(), 1);
    QCOMPARE(watcher.seen.size(), 0);
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), position);
    // The radius on the command line, after the number and the arguments before it.
    std::size_t radiusArgument = 0;
    while (chosen.arguments[radiusArgument].parameter != Parameter::Radius)
        ++radiusArgument;
    QCOMPARE(calls().first().split(' ').value(int(radiusArgument) + 1),
             FormatParameter(gridRadius(position)));

    const QScreen *screen = QGuiApplication::primaryScreen();
    qInfo("%dx%d: radius %s (position %d; the table's %d)", screen->geometry().width(),
          screen->geometry().height(), qPrintable(FormatParameter(PARTICLE_RADIUS)), position,
          tablePosition);
    QCOMPARE(PARTICLE_RADIUS, gridRadius(position));
    QCOMPARE(window->child<QLCDNumber>("ParticleRadiusDisplay")->value(), gridRadius(position));
    QVERIFY(DiscsFit(chosen));
    QVERIFY(position <= tablePosition);
    if (position < tablePosition) {
        // The largest: one step up the discs do not fit.
        PARTICLE_RADIUS = gridRadius(position + 1);
        QVERIFY(!DiscsFit(chosen));
        PARTICLE_RADIUS = gridRadius(position);
    }
}

void TestLaunch::radiusCorrectedOnSmallScreen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("traces");
    QTest::addColumn<int>("startPosition");  // of the radius slider, as the teacher moved it
    if (screenIs(1024, 768)) {
        // The vessel is drawn for 1024 / 1.7 = 602.353 pixels: the table's
        // radius 3 does not fit there.
        QTest::newRow("decay") << 1 << 8 << "1.72727" << "1 1000 1.72727 5 0.233333 0.04998"
                               << QStringList{"WIDTH 602.353", "Got 1.72137", "Got after 1.72137",
                                              "Pos slider 8 1.72727", "Changed to 1.72727",
                                              "After 1.72727", "After all 1.72727"}
                               << 22;
        return;
    }
    if (!screenIs(1366, 768))
        QSKIP("no worked example for this screen; run on 1366x768 or 1024x768");
    // The radius of the table's defaults, which a screen 768 pixels high
    // does not offer.
    QTest::newRow("decay") << 1 << 13 << "2.18182" << "1 1000 2.18182 5 0.233333 0.04998"
                           << QStringList{"WIDTH 768", "Got 2.19474", "Got after 2.19474",
                                          "Pos slider 13 2.18182", "Changed to 2.18182",
                                          "After 2.18182", "After all 2.18182"}
                           << 22;
    QTest::newRow("arrivals") << 3 << 41 << "4.72727" << "3 1000 4.72727 5 0.5 0.04998"
                              << QStringList{"WIDTH 768"} << 55;
    // The speeds fill the whole vessel: radius 10 leaves 1000 discs no room
    // to start apart on this screen; 7.55 is the grid's largest that does.
    QTest::newRow("speeds, largest radius") << 4 << 72 << "7.54545" << "4 1000 7.54545 5"
                                            << QStringList{} << 99;
}

void TestLaunch::radiusCorrectedOnSmallScreen()
{
    QFETCH(int, mode);
    QFETCH(int, position);
    QFETCH(QString, radius);
    QFETCH(QString, arguments);
    QFETCH(QStringList, traces);
    QFETCH(int, startPosition);

    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(mode);
    window->child<QSlider>("ParticleRadiusSlider")->setValue(startPosition);
    traceLines.clear();
    launch();
    QTRY_COMPARE(calls(), QStringList{arguments});

    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.first();
    QCOMPARE(box.objectName, QString("WarnRadius"));
    QCOMPARE(box.title, QString::fromUtf8("Выбор параметров"));
    QCOMPARE(box.text, QString::fromUtf8(RADIUS_TEXT) + radius);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttonTexts, QStringList{QString::fromUtf8(OK)});
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), position);
    QCOMPARE(printfG(window->child<QLCDNumber>("ParticleRadiusDisplay")->value()), radius);
    QCOMPARE(FormatParameter(PARTICLE_RADIUS), radius);
    // The correction's own trace lines; the radius slider's line may come between them.
    const QStringList correctionTraces =
        traceLines.filter(QRegularExpression("^(WIDTH|Got|Pos slider|Changed to|After)"));
    QCOMPARE(correctionTraces, traces);

    // The corrected radius fits: a second press starts at once.
    launch();
    QTRY_COMPARE(calls().size(), 2);
    QCOMPARE(calls().last(), arguments);
    QCOMPARE(watcher.seen.size(), 1);
}

void TestLaunch::radiusRaisedToOneOnTinyScreen()
{
    if (!screenIs(1024, 600))
        QSKIP("needs a primary screen of 1024 x 600");
    const QString arguments = "1 1000 1 5 0.1 0.04998";
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(1);
    window->child<QSlider>("SmallVolumeSlider")->setValue(0);

    launch();
    QTRY_COMPARE(calls(), QStringList{arguments});
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().text, QString::fromUtf8(RADIUS_TEXT) + "1");
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), 0);
    QCOMPARE(window->child<QLCDNumber>("ParticleRadiusDisplay")->value(), 1.0);

    // Radius 1 still does not fit: the same correction and message again.
    launch();
    QTRY_COMPARE(calls().size(), 2);
    QCOMPARE(calls().last(), arguments);
    QCOMPARE(watcher.seen.size(), 2);
    QCOMPARE(watcher.seen.last().text, QString::fromUtf8(RADIUS_TEXT) + "1");
}

void TestLaunch::holeWidenedForTheDiscs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("holePosition");  // as the teacher moved it
    QTest::addColumn<int>("position");      // where the launch leaves it
    QTest::addColumn<QString>("arguments");
    // The vessel is 1080 px high: a disc of radius r and one wall face
    // (10.8 px) make the least hole 2r / 1080 + 0.01; the hole slider's
    // step is 0.095 / 999 from 0.005. Radius 3: 0.0155556, exactly position
    // 111 (111 * 0.095 / 999 = 0.0105556).
    QTest::newRow("decay, smallest hole") << 1 << 0 << 111 << "1 1000 3 5 0.233333 0.0155556";
    QTest::newRow("decay, a step short") << 1 << 110 << 111 << "1 1000 3 5 0.233333 0.0155556";
    QTest::newRow("decay, least hole") << 1 << 111 << 111 << "1 1000 3 5 0.233333 0.0155556";
    // Radius 6: 0.0211111, position 169.4, so 170 (0.0211662).
    QTest::newRow("arrivals, smallest hole") << 3 << 0 << 170 << "3 1000 6 5 0.5 0.0211662";
    // Radius 2: 0.0137037, position 91.5, so 92 (0.0137487).
    QTest::newRow("fluctuations, smallest hole") << 5 << 0 << 92 << "5 500 2 5 0.144444 0.0137487";
    // The telegraph's partition has its own hole and may be closed.
    QTest::newRow("telegraph, closed") << 2 << 0 << 0 << "2 25 20 0";
}

// Where the discs cannot leave through the hole chosen, the launch widens it
// to the least that lets them through, with a box saying so; that hole then
// launches at once.
void TestLaunch::holeWidenedForTheDiscs()
{
    if (!screenIs(1920, 1080))
        QSKIP("needs a primary screen of 1920 x 1080");
    QFETCH(int, mode);
    QFETCH(int, holePosition);
    QFETCH(int, position);
    QFETCH(QString, arguments);
    const QString hole = arguments.split(' ').last();

    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(mode);
    window->child<QSlider>("HoleSizeSlider")->setValue(holePosition);
    launch();
    QTRY_COMPARE(calls(), QStringList{arguments});
    QCOMPARE(window->child<QSlider>("HoleSizeSlider")->value(), position);
    QCOMPARE(printfG(window->child<QLCDNumber>("HoleSizeDisplay")->value()), hole);
    if (position == holePosition) {
        QCOMPARE(watcher.seen.size(), 0);
        return;
    }
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.first();
    QCOMPARE(box.objectName, QString("WarnHole"));
    QCOMPARE(box.title, QString::fromUtf8("Выбор параметров"));
    QCOMPARE(box.text, QString::fromUtf8(HOLE_TEXT) + hole);
    QCOMPARE(box.icon, QMessageBox::Warning);

    launch();
    QTRY_COMPARE(calls().size(), 2);
    QCOMPARE(calls().last(), arguments);
    QCOMPARE(watcher.seen.size(), 1);
}

void TestLaunch::telegraphHoleZero()
{
    window->chooseMode(2);
    window->child<QSlider>("HoleSizeSlider")->setValue(0);
    launch();
    QTRY_COMPARE(calls(), QStringList{"2 25 20 0"});
}

void TestLaunch::decayWithOneParticle()
{
    // One particle of the table's radius fits on every screen: no correction.
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(1);
    window->child<QSlider>("ParticleCountSlider")->setValue(0);
    window->child<QSlider>("ParticleRadiusSlider")->setValue(22);
    launch();
    QTRY_COMPARE(calls(), QStringList{"1 1 3 5 0.233333 0.04998"});
    QCOMPARE(watcher.seen.size(), 0);
}

void TestLaunch::noModeChosenStartsNothing()
{
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    launch();
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.first();
    QCOMPARE(box.objectName, QString("animationAsk"));
    QCOMPARE(box.title, QString::fromUtf8("Выбор анимации"));
    QCOMPARE(box.text, QString::fromUtf8("Вы не выбрали режим"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttonTexts, QStringList{QString::fromUtf8(OK)});

    // Had the first press started a run, it would be recorded before or beside
    // this one: a detached start has run the program by the time the press
    // returns, so once no stand-in runs any more, every run is recorded.
    window->chooseMode(2);
    launch();
    QTRY_COMPARE(calls().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!standInRunning(), 60000);
    QCOMPARE(calls(), QStringList{"2 25 20 0.4"});
}

// The two presses of a double click on "Запуск" start one run and leave no
// message; once that run has ended, a press starts the next.
void TestLaunch::doubleClickStartsOneRun()
{
    window->chooseMode(2);
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    launch();
    press();
    QTRY_COMPARE(calls().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!standInRunning(), 60000);
    QCOMPARE(calls(), QStringList{"2 25 20 0.4"});
    QCOMPARE(watcher.seen.size(), 0);

    launch();
    QTRY_COMPARE(calls(), (QStringList{"2 25 20 0.4", "2 25 20 0.4"}));
    QCOMPARE(watcher.seen.size(), 0);
}

// A program that is still loading (it holds no lock yet, so its window is
// not coming up yet) is starting: a press then, after the double-click
// interval, asks for nothing either.
void TestLaunch::pressWhileStartingAsksForNothing()
{
    // The stand-in stays loading until the test lets it go (or a minute has
    // passed), however slowly the machine runs.
    const QString release = workDir->filePath("release-loading");
    QFile program(workDir->filePath("Service/Molsim_project"));
    QVERIFY(program.open(QIODevice::Append));
    program.write(QStringLiteral("for i in $(seq 600); do [ -e '%1' ] && break; sleep 0.1; done\n")
                      .arg(release)
                      .toUtf8());
    program.close();
    window->chooseMode(2);
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    QElapsedTimer sincePress;
    launch();
    sincePress.start();
    QTRY_COMPARE(calls().size(), 1);
    QTRY_VERIFY(sincePress.elapsed() > QApplication::doubleClickInterval());
    QVERIFY(standInRunning());
    press();
    QFile(release).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(!standInRunning(), 60000);
    QCOMPARE(calls(), QStringList{"2 25 20 0.4"});
    QCOMPARE(watcher.seen.size(), 0);
}

void TestLaunch::programThatCannotStartIsReported_data()
{
    QTest::addColumn<bool>("missing");  // otherwise there but not executable
    QTest::newRow("missing") << true;
    QTest::newRow("not executable") << false;
}

void TestLaunch::programThatCannotStartIsReported()
{
    QFETCH(bool, missing);
    const QString program = workDir->filePath("Service/Molsim_project");
    if (missing)
        QVERIFY(QFile::remove(program));
    else
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    window->chooseMode(2);
    launch();
    // The start is tried, and given up, before the press returns: the box
    // naming the program has been answered by then.
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.front();
    QCOMPARE(box.objectName, QString("startFailed"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QString::fromUtf8("Запуск демонстрации"));
    QCOMPARE(box.text, QString::fromUtf8("Не удалось запустить программу демонстрации "
                                         "Service/Molsim_project."));
    QCOMPARE(box.buttonTexts, QStringList{QString::fromUtf8(OK)});
    QVERIFY(window->gui.isVisible());
    QCOMPARE(calls(), QStringList{});
}

void TestLaunch::runningDemonstrationStartsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("no mode") << 0;
    for (const Demonstration &d : demonstrations)
        QTest::newRow(d.name.english) << d.number;
}

// While a demonstration holds the working folder's lock, a press only says so.
void TestLaunch::runningDemonstrationStartsNothing()
{
    QFETCH(int, mode);
    QVERIFY(QDir(workDir->path()).mkpath("src/animation_part"));
    if (mode != 0)
        window->chooseMode(mode);
    const int radiusPosition = window->child<QSlider>("ParticleRadiusSlider")->value();
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    {
        const DemonstrationLock running;
        QCOMPARE(running.state(), DemonstrationLock::State::Held);
        launch();
    }
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.first();
    QCOMPARE(box.text,
             QString::fromUtf8("Демонстрация уже запущена. Закройте её окно, чтобы начать новую."));
    QCOMPARE(box.buttonTexts, QStringList{QString::fromUtf8(OK)});
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), radiusPosition);

    // Once the demonstration has ended a press starts one: the refused press
    // had started nothing beside it.
    window->chooseMode(2);
    launch();
    QTRY_COMPARE(calls().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!standInRunning(), 60000);
    QCOMPARE(calls(), QStringList{"2 25 20 0.4"});
}

void TestLaunch::endingDemonstrationIsWaitedFor_data()
{
    QTest::addColumn<bool>("ends");  // false: it does not end within the launcher's limit
    QTest::newRow("ends while the press waits") << true;
    QTest::newRow("does not end") << false;
}

// A demonstration whose window has closed but whose program still writes its
// last picture is ending, not running: a press waits for it, with a busy
// cursor, and then starts the new one. One that has not ended within the
// launcher's limit is reported as running.
void TestLaunch::endingDemonstrationIsWaitedFor()
{
    QFETCH(bool, ends);
    QVERIFY(QDir(workDir->path()).mkpath("src/animation_part"));
    window->chooseMode(2);
    MessageBoxWatcher watcher(QString::fromUtf8(OK));

    std::optional<DemonstrationLock> ending(std::in_place);
    QCOMPARE(ending->state(), DemonstrationLock::State::Held);
    ending->windowClosed();

    // The run ends once the press shows that it waits for it.
    bool busyCursorShown = false;
    QTimer cursorLook;
    QObject::connect(&cursorLook, &QTimer::timeout, [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        busyCursorShown |= cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        if (busyCursorShown && ends)
            ending.reset();
    });
    cursorLook.start(10);

    QElapsedTimer pressTime;
    pressTime.start();
    launch();
    const qint64 pressMs = pressTime.elapsed();
    cursorLook.stop();
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(busyCursorShown);

    if (ends) {
        QCOMPARE(watcher.seen.size(), 0);
        QVERIFY(!ending.has_value());
        QVERIFY(pressMs < ENDING_DEMONSTRATION_LIMIT_MS);
        QTRY_COMPARE(calls(), QStringList{"2 25 20 0.4"});
    } else {
        QVERIFY(pressMs >= ENDING_DEMONSTRATION_LIMIT_MS);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().text,
                 QString::fromUtf8("Демонстрация уже запущена. Закройте её окно, чтобы начать новую."));
        QCoreApplication::processEvents();
        QCOMPARE(calls(), QStringList{});
    }
}

// The box saying that a demonstration runs closes by itself once that
// demonstration has ended, not before: it stays while the demonstration
// runs and while it is ending (its window closed, its last files still
// being written), each time for several of the box's looks.
void TestLaunch::runningBoxClosesWhenDemonstrationEnds()
{
    QVERIFY(QDir(workDir->path()).mkpath("src/animation_part"));
    window->chooseMode(2);
    // Closes the box only if it is still up after a generous time.
    MessageBoxWatcher watcher(QString::fromUtf8(OK), GENEROUS_DEADLINE_MS);
    std::optional<DemonstrationLock> demonstration(std::in_place);
    QCOMPARE(demonstration->state(), DemonstrationLock::State::Held);

    const int LOOKS = 3;
    enum class Stage { Running, Ending, Ended };
    Stage stage = Stage::Running;
    QElapsedTimer boxUpInStage;
    QTimer drive;  // moves the demonstration on while the press shows its box
    QObject::connect(&drive, &QTimer::timeout, [&] {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || stage == Stage::Ended)
            return;
        if (!boxUpInStage.isValid())
            boxUpInStage.start();
        if (boxUpInStage.elapsed() < LOOKS * BOX_LOOK_INTERVAL_MS)
            return;
        if (stage == Stage::Running) {
            demonstration->windowClosed();
            stage = Stage::Ending;
            boxUpInStage.restart();
        } else {
            demonstration.reset();
            stage = Stage::Ended;
        }
    });
    drive.start(20);
    launch();  // returns once the box has closed
    drive.stop();

    QVERIFY2(stage == Stage::Ended, "the box closed while the demonstration had not ended");
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().objectName, QString("demonstrationRunning"));
    QCOMPARE(watcher.answered, 0);
    QCoreApplication::processEvents();
    QCOMPARE(calls(), QStringList{});
}

void TestLaunch::englishLaunchPassesTheLanguage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("inherited");  // the launcher's own MOLBOX_LANG; empty: none
    QTest::addColumn<QString>("arguments");
    QTest::newRow("decay") << 1 << QByteArray() << "1 1000 3 5 0.233333 0.04998";
    QTest::newRow("telegraph") << 2 << QByteArray() << "2 25 20 0.4";
    QTest::newRow("arrivals") << 3 << QByteArray() << "3 1000 6 5 0.5 0.04998";
    QTest::newRow("launcher started in English")
        << 2 << QByteArray("en") << "2 25 20 0.4";
}

// A run started in Russian, then one in English with the same settings: the
// same command line, and MOLBOX_LANG=en only in English.
void TestLaunch::englishLaunchPassesTheLanguage()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, inherited);
    QFETCH(QString, arguments);
    if (!inherited.isEmpty())
        qputenv("MOLBOX_LANG", inherited);
    window->chooseMode(mode);
    launch();
    QTRY_COMPARE(calls().size(), 1);
    chooseLanguage("en");
    launch();
    QTRY_COMPARE(calls().size(), 2);
    qunsetenv("MOLBOX_LANG");

    QCOMPARE(calls(), (QStringList{arguments, arguments}));
    QTRY_COMPARE(languages(), (QStringList{"none", "en"}));
}

void TestLaunch::englishMessages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("radiusPosition");  // as the teacher moved it; -1: the default
    QTest::addColumn<int>("holePosition");    // as the teacher moved it; -1: the default
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Radius 3, the table's default, which a screen 768 pixels high does not offer.
    QTest::newRow("radius corrected")
        << 1 << false << 22 << -1 << "Parameters"
        << "These particles do not fit into the small volume on this screen, so the radius has "
           "been reduced to 2.18182";
    // Radius 2 on a vessel 768 px high: the least hole is 4 / 768 + 0.01 =
    // 0.0152083, position 107.4 of the slider, so 108.
    QTest::newRow("hole widened")
        << 5 << false << -1 << 0 << "Parameters"
        << "These particles cannot pass through so narrow a hole, so the hole has been widened "
           "to 0.0152703";
    QTest::newRow("demonstration running")
        << 2 << true << -1 << -1 << "Launch"
        << "A demonstration is already running. Close its window to start a new one.";
}

void TestLaunch::englishMessages()
{
    if (!screenIs(1366, 768))
        QSKIP("needs a primary screen of 1366 x 768");
    QFETCH(int, mode);
    QFETCH(bool, running);
    QFETCH(int, radiusPosition);
    QFETCH(int, holePosition);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(QDir(workDir->path()).mkpath("src/animation_part"));
    chooseLanguage("en");
    window->chooseMode(mode);
    if (radiusPosition >= 0)
        window->child<QSlider>("ParticleRadiusSlider")->setValue(radiusPosition);
    if (holePosition >= 0)
        window->child<QSlider>("HoleSizeSlider")->setValue(holePosition);
    MessageBoxWatcher watcher("OK");
    {
        std::optional<DemonstrationLock> demonstration;
        if (running)
            demonstration.emplace();
        launch();
    }
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].title, title);
    QCOMPARE(watcher.seen[0].text, text);
    QCOMPARE(watcher.seen[0].buttonTexts, QStringList{"OK"});
}

void TestLaunch::messagesInTheLaunchersTypeSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("radiusPosition");  // as the teacher moved it; -1: the default
    QTest::addColumn<int>("holePosition");    // as the teacher moved it; -1: the default
    QTest::addColumn<bool>("running");         // a demonstration holds the folder
    QTest::addColumn<bool>("programMissing");
    QTest::addColumn<QString>("box");
    QTest::newRow("no mode") << 0 << -1 << -1 << false << false << "animationAsk";
    // Radius 10 leaves 1000 discs of the decay no room on any screen.
    QTest::newRow("radius corrected") << 1 << 99 << -1 << false << false << "WarnRadius";
    // The smallest hole, 0.005, is narrower than the decay's discs on any screen.
    QTest::newRow("hole widened") << 1 << -1 << 0 << false << false << "WarnHole";
    QTest::newRow("demonstration running") << 2 << -1 << -1 << true << false << "demonstrationRunning";
    QTest::newRow("start failed") << 2 << -1 << -1 << false << true << "startFailed";
}

// Every message box of the launch reads as the launcher's labels do: its
// text and its button in their type size.
void TestLaunch::messagesInTheLaunchersTypeSize()
{
    QFETCH(int, mode);
    QFETCH(int, radiusPosition);
    QFETCH(int, holePosition);
    QFETCH(bool, running);
    QFETCH(bool, programMissing);
    QFETCH(QString, box);
    QVERIFY(QDir(workDir->path()).mkpath("src/animation_part"));
    if (programMissing)
        QVERIFY(QFile::remove(workDir->filePath("Service/Molsim_project")));
    if (mode != 0)
        window->chooseMode(mode);
    if (radiusPosition >= 0)
        window->child<QSlider>("ParticleRadiusSlider")->setValue(radiusPosition);
    if (holePosition >= 0)
        window->child<QSlider>("HoleSizeSlider")->setValue(holePosition);
    MessageBoxWatcher watcher(QString::fromUtf8(OK));
    {
        std::optional<DemonstrationLock> demonstration;
        if (running)
            demonstration.emplace();
        launch();
    }
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &seen = watcher.seen.first();
    QCOMPARE(seen.objectName, box);
    const QFont labels = window->child<QLabel>("ParticleCountLabelLeft")->font();
    const QString size = QString("%1 pt").arg(labels.pointSizeF());
    QCOMPARE(QString("%1 pt").arg(seen.textFont.pointSizeF()), size);
    QCOMPARE(QFontInfo(seen.textFont).pixelSize(), QFontInfo(labels).pixelSize());
    for (const QFont &button : seen.buttonFonts)
        QCOMPARE(QString("%1 pt").arg(button.pointSizeF()), size);
}

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
