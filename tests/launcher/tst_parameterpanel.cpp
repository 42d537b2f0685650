// The parameter panel: slider conversions, ranges and defaults of each mode,
// the rows each mode shows, and the rule for an acceptable radius.
#include "DemonstrationTable.h"
#include "launcherwindow.h"
#include "ui_molboxgui.h"
#include "parameterpanel.h"

#include <QGuiApplication>
#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

namespace {

// The order count, radius, speed, small volume, hole is shared by the arrays here, by
// currentValues() and by the lists in the data rows. One index therefore means the same parameter
// everywhere, and a change of order has to be made in all of them.
const char *const SLIDERS[] = {"ParticleCountSlider", "ParticleRadiusSlider",
                               "ParticleMaxVelocitySlider", "SmallVolumeSlider", "HoleSizeSlider"};
const char *const DISPLAYS[] = {"ParticleCountDisplay", "ParticleRadiusDisplay",
                                "ParticleMaxVelocityDisplay", "SmallVolumeDisplay",
                                "HoleSizeDisplay"};

// Used by choosingKeepsPlaces(), which follows the labels of the rows that are visible.
const char *const LEFT_LABELS[] = {"ParticleCountLabelLeft", "ParticleRadiusLabelLeft",
                                   "ParticleMaxVelocityLabelLeft", "SmallVolumeLabelLeft",
                                   "HoleSizeLabelLeft"};

// Where a widget is on the screen, and its size.
QRect onScreen(const QWidget *w)
{
    // Global coordinates make widgets in different parents comparable and can be handed to
    // screenshot() unchanged.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// What the screen shows in `area`, as the X server has it.
QImage screenshot(const QRect &area)
{
    // Window 0 stands for the whole screen, so the grab holds what is really displayed and not
    // what a widget would paint if asked. It becomes a QImage because two of those can be compared
    // pixel by pixel with ==.
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                        area.height()).toImage();
}

QList<double> currentValues()
{
    // Reads the global parameters at the moment of the call. The count is an integer and is
    // converted so that the five fit in one list.
    return {double(PARTICLE_COUNT), PARTICLE_RADIUS, PARTICLE_VELOCITY, VOLUME_SIZE, HOLE_SIZE};
}

// The primary screen's size, "1920x1080".
QString screenSize()
{
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

bool close(double a, double b)
{
    // The tolerance is relative for large expected values and absolute below 1: 1e-6 around 1000,
    // but 1e-9 around 0.05 or 0. A purely relative test would accept nothing but an exact match
    // for the telegraph hole of 0.0.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

} // namespace

// Each test starts on the demonstrations page of a new window, moves sliders or chooses modes by
// object name, and reads the result in two places: the global parameters and the displays. The
// globals outlive the window and keep what the last test left there, so a test has to set them,
// move a slider or choose a mode before it reads them.
class TestParameterPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void doubleSliderToIntRounds_data();
    void doubleSliderToIntRounds();
    void intSliderToDoubleMaps_data();
    void intSliderToDoubleMaps();
    void rangesFollowCheckedMode_data();
    void rangesFollowCheckedMode();
    void choosingModeSetsDefaults_data();
    void choosingModeSetsDefaults();
    void telegraphFirstKeepsCountAndVolumeSliders();
    void clickingCheckedModeRestoresDefaults();
    void switchingFromTelegraphShowsRowsAgain();
    void countSliderGivesPositionPlusOne_data();
    void countSliderGivesPositionPlusOne();
    void sliderEndsByMode_data();
    void sliderEndsByMode();
    void sliderBeforeAnyModeUsesDecayRanges();
    void acceptableRadiusOnScreen_data();
    void acceptableRadiusOnScreen();
    void speedDiscsStartApartOnScreen_data();
    void speedDiscsStartApartOnScreen();
    void choosingKeepsPlaces_data();
    void choosingKeepsPlaces();

private:
    QList<int> positions()
    {
        QList<int> result;
        for (const char *name : SLIDERS)
            result << window->child<QSlider>(name)->value();
        return result;
    }
    // Compares each expected value with the global parameter and with its display. A failing
    // QVERIFY returns from this helper only: the test is marked as failed, but the caller goes on
    // with its next line.
    void compareValues(const QList<double> &expected)
    {
        const QList<double> actual = currentValues();
        for (int i = 0; i < expected.size(); ++i) {
            // Seventeen digits are enough to tell any two doubles apart, so the message shows a
            // difference even when it is tiny.
            QVERIFY2(close(actual[i], expected[i]),
                     qPrintable(QString("value %1: %2, expected %3").arg(i).arg(actual[i], 0, 'g', 17)
                                    .arg(expected[i], 0, 'g', 17)));
            // value() is the number handed to the display and not its rounded digits, so the
            // narrow tolerance is fair here as well.
            QVERIFY(close(window->child<QLCDNumber>(DISPLAYS[i])->value(), expected[i]));
        }
    }

    // Owned by the test. choosingKeepsPlaces() replaces it halfway, and cleanup() deletes
    // whichever window is there at the end.
    LauncherWindow *window = nullptr;
};

void TestParameterPanel::init()
{
    window = new LauncherWindow;
    QVERIFY(window->exposed());
    // With this page open, isVisible() on a row's widget depends on the chosen mode alone.
    window->click("AnimationMenu");
}

void TestParameterPanel::cleanup()
{
    delete window;
    window = nullptr;
}

void TestParameterPanel::doubleSliderToIntRounds_data()
{
    QTest::addColumn<double>("need");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    // The expected position is (need - min) / (max - min) x (count - 1), rounded to the nearest
    // whole number. Radius 3 in 1..10 with 100 positions gives 2 / 9 x 99 = 22; volume 0.23 gives
    // 0.13 / 0.4 x 9 = 2.925, so 3.
    QTest::newRow("count 1000") << 1000.0 << 1.0 << 1000.0 << 1000 << 999;
    QTest::newRow("radius 3") << 3.0 << 1.0 << 10.0 << 100 << 22;
    QTest::newRow("volume 0.23 rounds up") << 0.23 << 0.1 << 0.5 << 10 << 3;
    QTest::newRow("hole 0.05") << 0.05 << 0.005 << 0.1 << 1000 << 473;
    QTest::newRow("telegraph radius 25") << 25.0 << 15.0 << 30.0 << 100 << 66;
    QTest::newRow("telegraph hole 0.4") << 0.4 << 0.0 << 0.6 << 1000 << 666;
    QTest::newRow("corrected radius 768") << 2.19474 << 1.0 << 10.0 << 100 << 13;
    QTest::newRow("corrected radius 768 mode 3") << 4.70302 << 1.0 << 10.0 << 100 << 41;
    // Two positions leave a single step of 1.0, so 1.5 lies exactly halfway. Halves go away from
    // zero.
    QTest::newRow("half goes up") << 1.5 << 1.0 << 2.0 << 2 << 1;
    // A value below the minimum is not pulled back into the range: -0.5 becomes -1. A caller has
    // to keep `need` within min and max if it wants a valid position.
    QTest::newRow("negative half goes down") << 0.5 << 1.0 << 2.0 << 2 << -1;
    QTest::newRow("below half goes to zero") << 1.4 << 1.0 << 2.0 << 2 << 0;
}

void TestParameterPanel::doubleSliderToIntRounds()
{
    QFETCH(double, need);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, count);
    QFETCH(int, position);
    QCOMPARE(doubleSliderToInt(need, min, max, count), position);
}

void TestParameterPanel::intSliderToDoubleMaps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("value");
    // The way back is min + position x (max - min) / (count - 1), which reaches both ends exactly:
    // position 0 is the minimum and count - 1 the maximum.
    QTest::newRow("count top") << 999 << 1.0 << 1000.0 << 1000 << 1000.0;
    QTest::newRow("count bottom") << 0 << 1.0 << 1000.0 << 1000 << 1.0;
    QTest::newRow("radius 22") << 22 << 1.0 << 10.0 << 100 << 3.0;
    QTest::newRow("volume 3") << 3 << 0.1 << 0.5 << 10 << 0.1 + 3 * (0.4 / 9);
    // The way there and back is not lossless. A hole of 0.05 rounds to position 473, which stands
    // for 0.04998; the tests of the defaults expect this value and not 0.05.
    QTest::newRow("hole 473") << 473 << 0.005 << 0.1 << 1000 << 0.049979979979979;
    QTest::newRow("telegraph hole 666") << 666 << 0.0 << 0.6 << 1000 << 0.4;
    QTest::newRow("radius 13") << 13 << 1.0 << 10.0 << 100 << 2.181818181818181;
    QTest::newRow("telegraph radius top") << 99 << 15.0 << 30.0 << 100 << 30.0;
}

void TestParameterPanel::intSliderToDoubleMaps()
{
    QFETCH(int, position);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, count);
    QFETCH(double, value);
    const double result = intSliderToDouble(position, min, max, count);
    QVERIFY2(close(result, value), qPrintable(QString::number(result, 'g', 17)));
}

void TestParameterPanel::rangesFollowCheckedMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<char>("code");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("count");
    // With no mode checked the ranges are those of modes 1 and 3, so one set of rows serves all
    // three cases.
    for (int mode : {0, 1, 3}) {
        const QByteArray tag = mode == 0 ? "no mode " : "mode " + QByteArray::number(mode) + " ";
        QTest::newRow(tag + "c") << mode << 'c' << 1.0 << 1000.0 << 1000;
        QTest::newRow(tag + "r") << mode << 'r' << 1.0 << 10.0 << 100;
        QTest::newRow(tag + "s") << mode << 's' << 1.5 << 5.0 << 10;
        QTest::newRow(tag + "v") << mode << 'v' << 0.1 << 0.5 << 10;
        QTest::newRow(tag + "h") << mode << 'h' << 0.005 << 0.1 << 1000;
        // A code that names none of the five ranges gives zeros. Its count of 0 must not go into
        // the conversions, which divide by count - 1.
        QTest::newRow(tag + "x") << mode << 'x' << 0.0 << 0.0 << 0;
    }
    // Mode 2 has ranges of its own for 'r', 's' and 'h'; 'c' and 'v' are the same as in the other
    // modes.
    QTest::newRow("mode 2 c") << 2 << 'c' << 1.0 << 1000.0 << 1000;
    QTest::newRow("mode 2 r") << 2 << 'r' << 15.0 << 30.0 << 100;
    QTest::newRow("mode 2 s") << 2 << 's' << 5.0 << 20.0 << 10;
    QTest::newRow("mode 2 v") << 2 << 'v' << 0.1 << 0.5 << 10;
    QTest::newRow("mode 2 h") << 2 << 'h' << 0.0 << 0.6 << 1000;
    QTest::newRow("mode 2 x") << 2 << 'x' << 0.0 << 0.0 << 0;
    // The speeds take the gas's count, radius and speed; the rows they hide
    // read the decay's ranges.
    QTest::newRow("mode 4 r") << 4 << 'r' << 1.0 << 10.0 << 100;
    QTest::newRow("mode 4 s") << 4 << 's' << 1.5 << 5.0 << 10;
    QTest::newRow("mode 4 h") << 4 << 'h' << 0.005 << 0.1 << 1000;
}

void TestParameterPanel::rangesFollowCheckedMode()
{
    QFETCH(int, mode);
    QFETCH(char, code);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, count);

    // The form alone, without the window's slots: checking a button only checks it.
    QMainWindow host;
    Ui::MolboxGUI form;
    // The widgets become children of `host` and are destroyed with it; `form` only holds pointers
    // to them.
    form.setupUi(&host);
    // Has to stand between setupUi(), which creates the widgets of the form, and the lookup of a
    // button below, because the buttons made from the table exist only after this call.
    AddDemonstrationButtons(&form);
    if (mode != 0)
        DemonstrationButton(&form, demonstration(mode))->setChecked(true);

    // The mode is not passed along: the range follows from the button that is checked in the form.
    const SliderRange range = GetActualRange(&form, code);
    QCOMPARE(range.min, min);
    QCOMPARE(range.max, max);
    QCOMPARE(range.count, count);
}

void TestParameterPanel::choosingModeSetsDefaults_data()
{
    // Each maximum is the range's count less one, as positions start at 0: 1000 gives 999, 100
    // gives 99, 10 gives 9. The values are what the positions convert back to, so they can differ
    // slightly from the round default.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<bool>>("shown");  // count, radius, speed, small volume, hole
    QTest::newRow("decay") << 1 << QList<int>{999, 99, 9, 9, 999} << QList<int>{999, 22, 9, 3, 473}
                           << QList<double>{1000, 3, 5, 0.1 + 3 * (0.4 / 9), 0.049979979979979}
                           << QList<bool>{true, true, true, true, true};
    // The count and small-volume sliders of mode 2 keep their start positions (0 of 0..99).
    QTest::newRow("telegraph") << 2 << QList<int>{99, 99, 9, 99, 999} << QList<int>{0, 66, 9, 0, 666}
                               << QList<double>{1, 25, 20, 0.1, 0.4}
                               << QList<bool>{false, true, true, false, true};
    // Radius 6 stands at (6 - 1) / 9 x 99 = 55, and the small volume at the top of its range:
    // position 9, value 0.5.
    QTest::newRow("arrivals") << 3 << QList<int>{999, 99, 9, 9, 999} << QList<int>{999, 55, 9, 9, 473}
                              << QList<double>{1000, 6, 5, 0.5, 0.049979979979979}
                              << QList<bool>{true, true, true, true, true};
    // The speeds fill the whole vessel: no small volume, no hole; their
    // sliders keep their start positions (0 of 0..99), read with the decay's ranges.
    QTest::newRow("speeds") << 4 << QList<int>{999, 99, 9, 99, 99} << QList<int>{999, 22, 9, 0, 0}
                            << QList<double>{1000, 3, 5, 0.1, 0.005}
                            << QList<bool>{true, true, true, false, false};
}

void TestParameterPanel::choosingModeSetsDefaults()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, maxima);
    QFETCH(QList<int>, positions);
    QFETCH(QList<double>, values);
    QFETCH(QList<bool>, shown);

    // The window is new, so a slider that the mode leaves alone still has its start range 0..99,
    // as the rows for modes 2 and 4 expect.
    window->chooseMode(mode);

    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window->child<QSlider>(SLIDERS[i])->minimum(), 0);
        QCOMPARE(window->child<QSlider>(SLIDERS[i])->maximum(), maxima[i]);
    }
    // `this->` is needed: the fetched variable `positions` hides the member function of the same
    // name.
    QCOMPARE(this->positions(), positions);
    compareValues(values);

    // The four widgets of a row appear and disappear together. The rows stand in the order of
    // SLIDERS, so the index also picks the entry of `shown`. Comparing with isVisible() works both
    // ways: a widget that should be gone fails as well.
    const char *rows[][4] = {
        {"ParticleCountSlider", "ParticleCountLabelLeft", "ParticleCountLabelRight",
         "ParticleCountDisplay"},
        {"ParticleRadiusSlider", "ParticleRadiusLabelLeft",
         "ParticleRadiusLabelRightParticleRadius", "ParticleRadiusDisplay"},
        {"ParticleMaxVelocitySlider", "ParticleMaxVelocityLabelLeft",
         "ParticleMaxVelocityLabelRight", "ParticleMaxVelocityDisplay"},
        {"SmallVolumeSlider", "SmallVolumeLabelLeft", "SmallVolumeLabelRight", "SmallVolumeDisplay"},
        {"HoleSizeSlider", "HoleSizeLabelLeft", "HoleSizeLabelRight", "HoleSizeDisplay"}};
    for (int row = 0; row < 5; ++row)
        for (const char *name : rows[row])
            QVERIFY2(window->child<QWidget>(name)->isVisible() == shown[row], name);
}

void TestParameterPanel::telegraphFirstKeepsCountAndVolumeSliders()
{
    window->chooseMode(1);
    // Both positions differ from the defaults of mode 1, 999 and 3, so a reset would be noticed.
    // Mode 2 hides these rows but leaves their range and position alone, and the parameters still
    // follow from them: 499 gives 500, and 6 gives 0.1 + 6 x 0.4 / 9, about 0.367.
    window->child<QSlider>("ParticleCountSlider")->setValue(499);
    window->child<QSlider>("SmallVolumeSlider")->setValue(6);
    window->chooseMode(2);
    QCOMPARE(window->child<QSlider>("ParticleCountSlider")->maximum(), 999);
    QCOMPARE(window->child<QSlider>("ParticleCountSlider")->value(), 499);
    QCOMPARE(window->child<QSlider>("SmallVolumeSlider")->value(), 6);
    QCOMPARE(PARTICLE_COUNT, 500);
    QVERIFY(close(VOLUME_SIZE, 0.1 + 6 * (0.4 / 9)));
}

void TestParameterPanel::clickingCheckedModeRestoresDefaults()
{
    window->chooseMode(1);
    // Position 1 is the default of none of the five sliders, so each of them has something to
    // restore.
    for (const char *name : SLIDERS)
        window->child<QSlider>(name)->setValue(1);
    // Confirms that the sliders took effect before the mode is chosen again: position 1 means 2
    // particles.
    QCOMPARE(PARTICLE_COUNT, 2);

    // A radio button that is already checked emits clicked() but not toggled(), so a reset tied to
    // toggled() would not pass this test.
    window->chooseMode(1);
    QVERIFY(window->child<QRadioButton>("SelectedAnimation1")->isChecked());
    QCOMPARE(positions(), (QList<int>{999, 22, 9, 3, 473}));
    compareValues({1000, 3, 5, 0.1 + 3 * (0.4 / 9), 0.049979979979979});
}

void TestParameterPanel::switchingFromTelegraphShowsRowsAgain()
{
    window->chooseMode(2);
    // Confirms the starting point; without it the visibility checks below could pass although
    // nothing had ever been hidden.
    QVERIFY(window->child<QWidget>("ParticleCountSlider")->isHidden());
    QVERIFY(window->child<QWidget>("SmallVolumeDisplay")->isHidden());

    window->chooseMode(1);
    QVERIFY(!window->child<QRadioButton>("SelectedAnimation2")->isChecked());
    for (const char *name : {"ParticleCountSlider", "ParticleCountLabelLeft", "ParticleCountDisplay",
                             "SmallVolumeSlider", "SmallVolumeLabelRight", "SmallVolumeDisplay"})
        QVERIFY2(window->child<QWidget>(name)->isVisible(), name);
    // In a new window mode 2 leaves the count slider at 0 of 0..99. A QSlider limits setValue() to
    // its range, so 999 is reached only if the range is widened before the position is set.
    QCOMPARE(positions(), (QList<int>{999, 22, 9, 3, 473}));
    compareValues({1000, 3, 5, 0.1 + 3 * (0.4 / 9), 0.049979979979979});
}

void TestParameterPanel::countSliderGivesPositionPlusOne_data()
{
    QTest::addColumn<int>("position");
    // Takes both ends, the step next to the bottom and one from the middle. The count is a whole
    // number, so a conversion that came out a hair too low and was cut off would be one short.
    for (int position : {0, 1, 498, 999})
        QTest::newRow(QByteArray::number(position)) << position;
}

void TestParameterPanel::countSliderGivesPositionPlusOne()
{
    QFETCH(int, position);
    // The mode is needed for its range of 0..999; before a choice the slider ends at 99 and would
    // stop 498 there. Choosing also leaves the slider at 999, so in the row for 999 the next line
    // changes nothing and the value comes from the choice itself.
    window->chooseMode(3);
    window->child<QSlider>("ParticleCountSlider")->setValue(position);
    QCOMPARE(PARTICLE_COUNT, position + 1);
    QCOMPARE(window->child<QLCDNumber>("ParticleCountDisplay")->intValue(), position + 1);
}

void TestParameterPanel::sliderEndsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    // The rows take the first or the last position of a slider, where the value must be exactly an
    // end of the mode's range. The last position is 99 for a radius but 9 for the small volume,
    // which has 10 positions.
    QTest::newRow("decay radius top") << 1 << "ParticleRadiusSlider" << 99 << 10.0;
    QTest::newRow("arrivals radius top") << 3 << "ParticleRadiusSlider" << 99 << 10.0;
    QTest::newRow("telegraph radius top") << 2 << "ParticleRadiusSlider" << 99 << 30.0;
    QTest::newRow("telegraph hole zero") << 2 << "HoleSizeSlider" << 0 << 0.0;
    QTest::newRow("telegraph speed bottom") << 2 << "ParticleMaxVelocitySlider" << 0 << 5.0;
    QTest::newRow("decay speed bottom") << 1 << "ParticleMaxVelocitySlider" << 0 << 1.5;
    QTest::newRow("decay hole bottom") << 1 << "HoleSizeSlider" << 0 << 0.005;
    QTest::newRow("decay volume top") << 1 << "SmallVolumeSlider" << 9 << 0.5;
}

void TestParameterPanel::sliderEndsByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(double, value);

    window->chooseMode(mode);
    window->child<QSlider>(slider.toUtf8().constData())->setValue(position);
    // Turns the name into the common index for currentValues() and DISPLAYS. A name outside
    // SLIDERS would give -1, so the data rows have to use the names listed there.
    const int row = QStringList{SLIDERS[0], SLIDERS[1], SLIDERS[2], SLIDERS[3], SLIDERS[4]}.indexOf(slider);
    QVERIFY(close(currentValues()[row], value));
    QVERIFY(close(window->child<QLCDNumber>(DISPLAYS[row])->value(), value));
}

void TestParameterPanel::sliderBeforeAnyModeUsesDecayRanges()
{
    // The slider still has its start range 0..99, whose top happens to match the 100 positions of
    // a radius.
    window->child<QSlider>("ParticleRadiusSlider")->setValue(99);
    QCOMPARE(PARTICLE_RADIUS, 10.0);
    // A speed has 10 positions, so 9 already means the top value of 5.0, although the slider
    // itself still runs to 99.
    window->child<QSlider>("ParticleMaxVelocitySlider")->setValue(9);
    QCOMPARE(PARTICLE_VELOCITY, 5.0);
    // The parameter follows the slider, but the display stays hidden until a mode is chosen.
    QVERIFY(window->child<QLCDNumber>("ParticleRadiusDisplay")->isHidden());
}

void TestParameterPanel::acceptableRadiusOnScreen_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("volume");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<double>("correctedRadius");
    const double volume = 0.1 + 3 * (0.4 / 9);
    // Rows for the screen this run has: the screen is fixed at start. The
    // vessel is as high as a screen of 16:9 or wider; on a narrower one it
    // is drawn for width / 1.7: 602.353 at 1024 x 768, 752.941 at 1280 x 1024.
    const QString screen = screenSize();
    if (screen == "1920x1080") {
        // With H the vessel's height, a radius is acceptable while 3.14 x radius^2 x count stays
        // below 0.75 (H x volume)^2. Here that is 28,260 against 47,628. The corrected radius is
        // the root of 0.15 (H x volume)^2 / count: sqrt(9.5256) = 3.08636. It does not depend on
        // the radius that was asked for.
        QTest::newRow("1080 decay defaults") << 1000 << 3.0 << volume << true << 3.08636;
        // Only just over the limit: 3.14 x 3.9^2 x 1000 = 47,759 against 47,628.
        QTest::newRow("1080 just too large") << 1000 << 3.9 << volume << false << 3.08636;
    } else if (screen == "1366x768") {
        QTest::newRow("768 decay defaults") << 1000 << 3.0 << volume << false << 2.19474;
        QTest::newRow("768 arrivals defaults") << 1000 << 6.0 << 0.5 << false << 4.70302;
        // 2.18182 is position 13 of the slider, the nearest to 2.19474, so the corrected radius is
        // still acceptable after it has been rounded to a position.
        QTest::newRow("768 corrected radius") << 1000 << 2.18182 << volume << true << 2.19474;
    } else if (screen == "1024x768") {
        // 0.75 (602.353 x 0.2333)^2 = 14815 > 3.14 x 2.09091^2 x 1000 = 13728.
        QTest::newRow("4:3 largest decay radius") << 1000 << 2.09091 << volume << true << 1.72137;
        // Fits a vessel 768 pixels high, not this one: 15,610 > 14,815.
        QTest::newRow("4:3 radius of a 768 vessel") << 1000 << 2.72727 << volume << false
                                                    << 1.72137;
        QTest::newRow("4:3 arrivals defaults") << 1000 << 6.0 << 0.5 << false << 3.68864;
    } else if (screen == "1280x1024") {
        QTest::newRow("5:4 decay defaults") << 1000 << 3.0 << volume << false << 2.15171;
        // The closest pair of neighbours on the slider: 106,293 against a limit of 106,298 fits,
        // and the next position up gives about 109,640.
        QTest::newRow("5:4 largest arrivals radius") << 1000 << 5.81818 << 0.5 << true << 4.61080;
        QTest::newRow("5:4 arrivals one step up") << 1000 << 5.90909 << 0.5 << false << 4.61080;
    } else if (screen == "1024x600") {
        // Even the smallest radius can be too large: 3,140 against 0.75 x (600 x 0.1)^2 = 2,700.
        // The corrected radius then lies below 1, the lower end of the slider.
        QTest::newRow("600 smallest volume") << 1000 << 1.0 << 0.1 << false << 0.734847;
        // The correction is not limited to the slider's top of 10 either: sqrt(0.15 x 3600 / 1) =
        // 23.2379.
        QTest::newRow("600 one particle") << 1 << 10.0 << 0.1 << true << 23.2379;
    } else {
        QSKIP("no worked example for this screen; run on 1920x1080, 1366x768, 1024x768, "
              "1280x1024 or 1024x600");
    }
}

void TestParameterPanel::acceptableRadiusOnScreen()
{
    QFETCH(int, count);
    QFETCH(double, radius);
    QFETCH(double, volume);
    QFETCH(bool, acceptable);
    QFETCH(double, correctedRadius);

    // isAcceptableRanges() gets only the radius and the volume; the count reaches it through this
    // global, which therefore has to be set first.
    PARTICLE_COUNT = count;
    QCOMPARE(isAcceptableRanges(radius, volume), acceptable);
    // Called for acceptable radii too, as the result depends on the count, the volume and the
    // screen only. The tolerance of 1e-4 suits the five or six digits written in the rows.
    const double result = getAcceptableRadius(nullptr, radius, volume);
    QVERIFY2(std::abs(result - correctedRadius) < 1e-4, qPrintable(QString::number(result, 'g', 9)));
}

// The speed demonstration's discs fill the whole vessel, (0.8 H)^2 less
// (0.3 H)^2 / 4 for a vessel H high, and may cover half of it: 1000 discs up
// to radius 10.71 on a screen 1080 high, 7.61 on 768, 5.95 on 600. A corrected radius is the
// largest of the slider's grid (steps of 1/11) below that.
void TestParameterPanel::speedDiscsStartApartOnScreen_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("gridRadius");
    const QString screen = screenSize();
    if (screen == "1920x1080") {
        // The limit for 1000 discs is 10.71, beyond the slider, so the result is the slider's top
        // of 10.
        QTest::newRow("1080 largest radius") << 1000 << 10.0 << true << 10.0;
        // Three times the discs lower the limit to about 6.1815, a hair below the grid radius
        // 6.18182. That one is refused, and the next lower, 1 + 56 / 11 = 6.09091, is the answer.
        QTest::newRow("1080 three thousand discs") << 3000 << 6.18182 << false << 6.09091;
    } else if (screen == "1366x768") {
        // Radius 3 fits, yet the result is 7.54545: StartingRadiusOnGrid() gives the largest
        // radius that fits and not the one that was set. (7.61 - 1) x 11 is 72.7, cut to 72, and 1
        // + 72 / 11 = 7.54545.
        QTest::newRow("768 defaults") << 1000 << 3.0 << true << 7.54545;
        QTest::newRow("768 largest radius") << 1000 << 10.0 << false << 7.54545;
        QTest::newRow("768 next grid radius up") << 1000 << 7.63636 << false << 7.54545;
        QTest::newRow("768 corrected radius") << 1000 << 7.54545 << true << 7.54545;
    } else if (screen == "1024x768") {
        // A vessel 602.353 high: up to radius 5.97.
        QTest::newRow("4:3 largest radius") << 1000 << 10.0 << false << 5.90909;
        QTest::newRow("4:3 corrected radius") << 1000 << 5.90909 << true << 5.90909;
    } else if (screen == "1280x1024") {
        // A vessel 752.941 high: up to radius 7.46.
        QTest::newRow("5:4 radius of a 768 vessel") << 1000 << 7.54545 << false << 7.45455;
        QTest::newRow("5:4 corrected radius") << 1000 << 7.45455 << true << 7.45455;
    } else if (screen == "1024x600") {
        QTest::newRow("600 largest radius") << 1000 << 10.0 << false << 5.90909;
        QTest::newRow("600 one disc") << 1 << 10.0 << true << 10.0;
    } else {
        QSKIP("no worked example for this screen; run on 1920x1080, 1366x768, 1024x768, "
              "1280x1024 or 1024x600");
    }
}

void TestParameterPanel::speedDiscsStartApartOnScreen()
{
    QFETCH(int, count);
    QFETCH(double, radius);
    QFETCH(bool, fits);
    QFETCH(double, gridRadius);

    const Demonstration &speeds = demonstrationOf(RunKind::Speed);
    // The numbers in the rows hold only while this demonstration is measured against the whole
    // vessel. If its entry in the table changes, this line says so before the radii fail.
    QCOMPARE(speeds.fitCheck, FitCheck::WholeVessel);
    // DiscsFit() and StartingRadiusOnGrid() are given the demonstration alone, so the count and
    // the radius have to be in the globals before either call.
    PARTICLE_COUNT = count;
    PARTICLE_RADIUS = radius;
    QCOMPARE(DiscsFit(speeds), fits);
    const double result = StartingRadiusOnGrid(speeds);
    QVERIFY2(std::abs(result - gridRadius) < 1e-4, qPrintable(QString::number(result, 'g', 9)));
}

void TestParameterPanel::choosingKeepsPlaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("from");  // 0: none chosen yet
    QTest::addColumn<int>("to");
    for (const char *language : {"ru", "en"}) {
        for (std::size_t i = 0; i < demonstrationCount; ++i) {
            const int to = demonstrations[i].number;
            // The entry before this one, going round: in a table of four, index 0 gives (0 + 4 -
            // 1) % 4 = 3. The count is added before the 1 is taken off because the index is
            // unsigned.
            const int previous = demonstrations[(i + demonstrationCount - 1) % demonstrationCount].number;
            for (int from : {0, previous})
                QTest::newRow(qPrintable(QString("%1 to %2, %3").arg(from).arg(to).arg(language)))
                    << language << from << to;
        }
    }
}

// On the real screen of an X server: choosing a demonstration shows and
// hides rows, but the radio buttons, the labels of the rows shown before and
// after, "Запуск" and "Назад" stay where they were, so that the next click
// lands where the teacher aims; the screen shows those labels and buttons
// with the same pixels.
void TestParameterPanel::choosingKeepsPlaces()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs the launcher on an X display (tests/launcher/on_xvfb.sh)");
    QFETCH(QString, language);
    QFETCH(int, from);
    QFETCH(int, to);
    // Replaces the window from init() with one shown in full screen, as the places on the real
    // screen are compared. The old one goes first, so that two launchers never share the screen.
    delete window;
    window = new LauncherWindow;
    ShowFullScreen(window->gui);
    QVERIFY(window->exposed());
    QVERIFY(window->chooseLanguage(language));
    window->click("AnimationMenu");
    if (from != 0)
        window->chooseMode(from);

    QStringList fixed{"LaunchAnimaton", "BackFromAnimation"};
    // Includes the button about to be clicked and those of the other modes; each has to keep its
    // place.
    for (const Demonstration &d : demonstrations)
        fixed << QString("SelectedAnimation%1").arg(d.number);
    QStringList labels;
    // Rows shown or hidden by a choice are laid out by posted events. Without delivering them
    // first, the visibility and the places read below could be those from before the layout.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Only the labels visible now are followed. A row that the new mode adds has no earlier place
    // to compare with.
    for (const char *name : LEFT_LABELS) {
        if (window->child<QWidget>(name)->isVisible())
            labels << name;
    }
    const auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    QMap<QString, QRect> before;
    for (const QString &name : fixed + labels)
        before[name] = onScreen(window->child<QWidget>(name.toUtf8().constData()));
    // The labels and the buttons beside the panel as the screen shows them,
    // once no paint is pending (two grabs alike). The radio buttons change
    // their marks.
    const QStringList unchanged = labels + QStringList{"LaunchAnimaton", "BackFromAnimation"};
    QMap<QString, QImage> shown;
    // Grabs the rectangles recorded in `before`, also after the choice, so a widget that has moved
    // away shows up as changed pixels at its old place.
    const auto grabAll = [&] {
        QMap<QString, QImage> now;
        for (const QString &name : unchanged)
            now[name] = screenshot(before[name]);
        return now;
    };
    // On the first pass `shown` is still empty and cannot equal a grab, so at least two are taken.
    // The last one stays in `shown` as the reference for the comparison after the choice.
    QVERIFY(QTest::qWaitFor([&] {
        settle();
        const QMap<QString, QImage> now = grabAll();
        const bool steady = now == shown;
        shown = now;
        return steady;
    }, GENEROUS_DEADLINE_MS));

    window->chooseMode(to);
    QVERIFY(window->child<QRadioButton>(QString("SelectedAnimation%1").arg(to).toUtf8().constData())
                ->isChecked());
    settle();
    // Collects every widget that moved before failing, so that one run shows the whole shift and
    // not just its first victim.
    QStringList faults;
    for (const QString &name : before.keys()) {
        QWidget *w = window->child<QWidget>(name.toUtf8().constData());
        const QRect r = before[name];
        const QRect now = onScreen(w);
        // A label whose row the new mode hides is passed over. For the others the size counts as
        // well as the position.
        if (w->isVisible() && now != r)
            faults << QString("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9").arg(name).arg(r.x())
                          .arg(r.y()).arg(r.width()).arg(r.height()).arg(now.x()).arg(now.y())
                          .arg(now.width()).arg(now.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

    // The screen shows the labels that stay and the buttons as before.
    QStringList staying;
    // Labels of rows that are now hidden are left out, since their pixels are bound to change.
    for (const QString &name : unchanged) {
        if (window->child<QWidget>(name.toUtf8().constData())->isVisible())
            staying << name;
    }
    // Painting reaches the screen some time after the events are handled, so the grabs are
    // repeated until they match or the deadline passes. One early grab could catch a half-painted
    // window.
    const bool alike = QTest::qWaitFor([&] {
        settle();
        const QMap<QString, QImage> now = grabAll();
        for (const QString &name : staying) {
            if (now[name] != shown[name])
                return false;
        }
        return true;
    }, GENEROUS_DEADLINE_MS);
    // On failure the message lists all the widgets compared, not the one that differs.
    QVERIFY2(alike, qPrintable("the screen shows other pixels for one of " + staying.join(", ")));
}

QTEST_MAIN(TestParameterPanel)
#include "tst_parameterpanel.moc"
