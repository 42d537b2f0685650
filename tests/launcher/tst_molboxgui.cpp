// The launcher window: start page, page navigation, sizes from the screen,
// texts, and the quit confirmation.
#include "messageboxwatcher.h"
#include "launcherwindow.h"

#include "DemonstrationTable.h"

#include <QButtonGroup>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

// Drives a whole launcher window through its widgets' object names and compares what a user would
// meet: pages, texts, sizes and the question asked before quitting. QTest calls init() before and
// cleanup() after each test function, and again for each data row, so a row starts from a new
// window on the main menu. A function whose name ends in _data fills the table that its namesake
// reads with QFETCH. The two quit tests run the application's event loop themselves and judge by
// the code it returns.
class TestMolboxGUI : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnMainMenu();
    void startsWithNoModeAndHiddenDisplays();
    void texts_data();
    void texts();
    void navigation_data();
    void navigation();
    void panelSurvivesVisitToOtherPage();
    void everyRowOfTheTableHasItsButton();
    void sizesFollowScreen_data();
    void sizesFollowScreen();
    void quitCancelledStays();
    void quitConfirmedEndsWithZero();

private:
    // The numbers mean: 0 the main menu, 1 AboutUs, 2 TheoryInfo, 3 Animations; startsOnMainMenu()
    // pins this order.
    int currentPage() { return window->child<QStackedWidget>("stackedWidget")->currentIndex(); }

    // Owned by the test, from init() to cleanup(). The timers in the quit tests reach it through
    // `this`, so it has to live until their event loop has ended.
    LauncherWindow *window = nullptr;
};

void TestMolboxGUI::init()
{
    window = new LauncherWindow;
    // A failure here makes QTest leave out the test function. The isVisible() checks further down
    // depend on a shown window, because a widget counts as visible only when its ancestors are
    // shown too.
    QVERIFY(window->exposed());
}

void TestMolboxGUI::cleanup()
{
    // QTest calls cleanup() after a failed test as well, so the window goes away in either case.
    delete window;
    window = nullptr;
}

void TestMolboxGUI::startsOnMainMenu()
{
    QCOMPARE(window->gui.objectName(), QString("MolboxGUI"));
    QCOMPARE(window->gui.windowTitle(), QString("Molbox"));
    QCOMPARE(window->gui.centralWidget()->objectName(), QString("MainWindow"));
    auto *pages = window->child<QStackedWidget>("stackedWidget");
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->currentWidget()->objectName(), QString("mainMenu"));
    const char *pageNames[] = {"mainMenu", "AboutUs", "TheoryInfo", "Animations"};
    // The order matters as well as the names, because navigation() compares page indexes.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pages->widget(i)->objectName(), QString(pageNames[i]));
    for (const char *name : {"AnimationMenu", "Theory", "AboutButton", "QuitButton", "label", "label_2"})
        QVERIFY2(window->child<QWidget>(name)->isVisible(), name);
}

void TestMolboxGUI::startsWithNoModeAndHiddenDisplays()
{
    for (const char *name : {"SelectedAnimation1", "SelectedAnimation2", "SelectedAnimation3",
                             "SelectedAnimation4"})
        QVERIFY2(!window->child<QRadioButton>(name)->isChecked(), name);
    // 0 to 99 is the range a QSlider has until another is set. It stays until a mode is chosen,
    // which then sets the ranges of the rows it uses.
    for (const char *name : {"ParticleCountSlider", "ParticleRadiusSlider", "ParticleMaxVelocitySlider",
                             "SmallVolumeSlider", "HoleSizeSlider"}) {
        auto *slider = window->child<QSlider>(name);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);
        QCOMPARE(slider->value(), 0);
    }
    // isHidden() is asked here, not isVisible(): the demonstrations page is not the current one,
    // so everything on it is invisible anyway. isHidden() is true only for a widget that is itself
    // hidden.
    for (const char *name : {"ParticleCountDisplay", "ParticleRadiusDisplay", "ParticleMaxVelocityDisplay",
                             "SmallVolumeDisplay", "HoleSizeDisplay"})
        QVERIFY2(window->child<QLCDNumber>(name)->isHidden(), name);
}

void TestMolboxGUI::texts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    // Each pair is an object name, which must match the form letter for letter, and the text
    // expected on that widget.
    const char *rows[][2] = {
        {"AnimationMenu", "Демонстрации"},
        {"Theory", "Теоретическая справка"},
        {"AboutButton", "Об авторах"},
        {"QuitButton", "Выход"},
        {"BackFromAbout", "Назад"},
        {"BackFromTheory", "Назад"},
        {"BackFromAnimation", "Назад"},
        {"LaunchAnimaton", "Запуск"},
        {"SelectedAnimation1", "Распад атомов"},
        {"SelectedAnimation2", "Телеграфный сигнал"},
        {"SelectedAnimation3", "Пуассоновский процесс"},
        {"SelectedAnimation4", "Распределение скоростей"},
        {"ParticleCountLabelLeft", "Количество частиц"},
        {"ParticleRadiusLabelLeft", "Радиус частиц"},
        {"ParticleMaxVelocityLabelLeft", "Максимальная начальная скорость"},
        {"SmallVolumeLabelLeft", "Размер малого объема"},
        {"HoleSizeLabelLeft", "Диаметр отверстия"},
        {"ParticleCountLabelRight", "Введено:"},
        {"ParticleRadiusLabelRightParticleRadius", "Введено:"},
        {"ParticleMaxVelocityLabelRight", "Введено:"},
        {"SmallVolumeLabelRight", "Введено:"},
        {"HoleSizeLabelRight", "Введено:"},
    };
    // The object name doubles as the row's tag, so a failure names the widget. The texts are
    // Cyrillic and need the conversion from UTF-8.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString::fromUtf8(row[1]);
}

void TestMolboxGUI::texts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    // The result is checked before use, so a name that the window does not have fails its own row
    // and the other rows still run.
    QWidget *widget = window->gui.findChild<QWidget *>(objectName);
    QVERIFY(widget != nullptr);
    // QAbstractButton covers push buttons and radio buttons alike. Anything else is taken for a
    // QLabel, so a row may name only a button or a label.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), text);
    // pointSize() is -1 for a font given in pixels, so this also demands that the size be set in
    // points.
    QCOMPARE(widget->font().pointSize(), 14);
}

void TestMolboxGUI::navigation_data()
{
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QString>("backButton");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageName");
    // The literals are stored as QString, the type of the column, which QFETCH insists on. The
    // number is the page's index in the stacked widget.
    QTest::newRow("demonstrations") << "AnimationMenu" << "BackFromAnimation" << 3 << "Animations";
    QTest::newRow("theory") << "Theory" << "BackFromTheory" << 2 << "TheoryInfo";
    QTest::newRow("about") << "AboutButton" << "BackFromAbout" << 1 << "AboutUs";
}

void TestMolboxGUI::navigation()
{
    QFETCH(QString, openButton);
    QFETCH(QString, backButton);
    QFETCH(int, page);
    QFETCH(QString, pageName);

    // The byte array made by toUtf8() lives until the end of the statement, long enough for the
    // call that reads its characters.
    window->click(openButton.toUtf8().constData());
    QCOMPARE(currentPage(), page);
    QCOMPARE(window->child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), pageName);
    // The header with the logos stays above every page.
    QVERIFY(window->child<QLabel>("label")->isVisible());
    // A widget on a page that is not current would be invisible at this point, so these checks
    // fail if the header is moved into one of the pages.
    QVERIFY(window->child<QLabel>("label_2")->isVisible());

    window->click(backButton.toUtf8().constData());
    QCOMPARE(currentPage(), 0);
}

void TestMolboxGUI::panelSurvivesVisitToOtherPage()
{
    window->click("AnimationMenu");
    // The mode comes before the sliders, because choosing a mode puts its defaults back. The
    // positions set next, 70 and 12, differ from this mode's defaults, 55 and 473, so a reset on
    // the way back would show.
    window->click("SelectedAnimation3");
    window->child<QSlider>("ParticleRadiusSlider")->setValue(70);
    window->child<QSlider>("HoleSizeSlider")->setValue(12);
    window->click("BackFromAnimation");
    window->click("Theory");
    window->click("BackFromTheory");
    window->click("AnimationMenu");

    QCOMPARE(currentPage(), 3);
    QVERIFY(window->child<QRadioButton>("SelectedAnimation3")->isChecked());
    QCOMPARE(window->child<QSlider>("ParticleRadiusSlider")->value(), 70);
    QCOMPARE(window->child<QSlider>("HoleSizeSlider")->value(), 12);
    // This slider was not touched: 999 is the default of mode 3 and not the start position 0, so
    // the mode's choice has survived too.
    QCOMPARE(window->child<QSlider>("ParticleCountSlider")->value(), 999);
}

// Every demonstration of the table has one radio button, the form's or one
// made from the table: in the demonstrations' group, in its column (the
// rows alternate), named by its number and the table, and a click on it
// shows the rows of the values it takes.
void TestMolboxGUI::everyRowOfTheTableHasItsButton()
{
    // The page must be open, or isVisible() would be false for each slider counted below.
    window->click("AnimationMenu");
    auto *group = window->child<QRadioButton>("SelectedAnimation1")->group();
    QVERIFY(group != nullptr);
    // Equal sizes rule out further buttons in the group; the loop then finds one for each entry of
    // the table. The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(group->buttons().size(), int(demonstrationCount));
    const QWidget *columns[] = {window->child<QWidget>("SelectedAnimation1"),
                                window->child<QWidget>("SelectedAnimation2")};
    const char *rows[] = {"ParticleCountSlider", "ParticleRadiusSlider",
                          "ParticleMaxVelocitySlider", "SmallVolumeSlider", "HoleSizeSlider"};
    for (const Demonstration &d : demonstrations) {
        const QByteArray name = "SelectedAnimation" + QByteArray::number(d.number);
        // findChildren() returns all matches, so a second button under the same name is noticed;
        // findChild() would return just one of them.
        const QList<QRadioButton *> named = window->gui.findChildren<QRadioButton *>(name);
        QCOMPARE(named.size(), 1);
        QRadioButton *button = named.front();
        QCOMPARE(button->group(), group);
        QCOMPARE(button->text(), QString::fromUtf8(d.name.russian));
        // An even rowOf(d) must line up with SelectedAnimation1, an odd one with
        // SelectedAnimation2.
        QCOMPARE(button->x(), columns[rowOf(d) % 2]->x());
        QCOMPARE(button->font(), columns[0]->font());
        window->chooseMode(d.number);
        QVERIFY2(button->isChecked(), name.constData());
        // Only the number of visible rows is compared, for example 3 for mode 2, which shows
        // radius, speed and hole. Which rows they are is checked in tst_parameterpanel.cpp.
        int shown = 0;
        for (const char *row : rows)
            shown += window->child<QSlider>(row)->isVisible() ? 1 : 0;
        QCOMPARE(shown, int(d.argumentCount));
    }
}

void TestMolboxGUI::sizesFollowScreen_data()
{
    QTest::addColumn<int>("contentWidth");
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<int>("third");
    QTest::addColumn<int>("twoNinths");
    QTest::addColumn<int>("half");
    // Only the row of the screen this run has: the screen is fixed at start.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The widths are worked out by hand: 0.6 x 1366 = 819.6, cut to 819, and from that 819 / 3 =
    // 273, 819 x 2 / 9 = 182 and 819 / 2 = 409 with the fraction dropped. On a screen of another
    // size QSKIP leaves the test out.
    if (screen == QSize(1920, 1080))
        QTest::newRow("1920x1080") << 1152 << 634 << 384 << 256 << 576;
    else if (screen == QSize(1366, 768))
        QTest::newRow("1366x768") << 819 << 450 << 273 << 182 << 409;
    else
        QSKIP("no worked example for this screen size; run on 1920x1080 or 1366x768");
}

void TestMolboxGUI::sizesFollowScreen()
{
    QFETCH(int, contentWidth);
    QFETCH(int, pictureHeight);
    QFETCH(int, third);
    QFETCH(int, twoNinths);
    QFETCH(int, half);

    // Minimum and maximum are both compared, since only the two together fix a width.
    for (const char *name : {"textBrowser_2", "AboutButton", "Theory", "QuitButton", "AnimationMenu",
                             "label_3", "textBrowser_3", "BackFromAbout", "textBrowser_6",
                             "BackFromTheory"}) {
        QCOMPARE(window->child<QWidget>(name)->minimumWidth(), contentWidth);
        QCOMPARE(window->child<QWidget>(name)->maximumWidth(), contentWidth);
    }
    QCOMPARE(window->child<QWidget>("label_3")->maximumHeight(), pictureHeight);
    QCOMPARE(window->child<QWidget>("label_3")->minimumHeight(), pictureHeight);
    for (const char *name : {"ParticleCountLabelLeft", "HoleSizeLabelLeft"})
        QCOMPARE(window->child<QWidget>(name)->maximumWidth(), third);
    // The four demonstrations stand in two columns that share the row's
    // width, or take what their names need.
    for (const char *name : {"SelectedAnimation1", "SelectedAnimation2", "SelectedAnimation3",
                             "SelectedAnimation4"}) {
        const QWidget *mode = window->child<QWidget>(name);
        // On 1366x768 this is 409, unless the size hint of the button is wider.
        QCOMPARE(mode->maximumWidth(), std::max(contentWidth / 2, mode->sizeHint().width()));
    }
    for (const char *name : {"ParticleCountSlider", "ParticleRadiusDisplay",
                             "ParticleMaxVelocityLabelRight", "SmallVolumeSlider", "HoleSizeDisplay"})
        QCOMPARE(window->child<QWidget>(name)->maximumWidth(), twoNinths);
    QCOMPARE(window->child<QWidget>("LaunchAnimaton")->width(), half);
    QCOMPARE(window->child<QWidget>("BackFromAnimation")->width(), half);
    // Heights set by the form stay.
    QCOMPARE(window->child<QWidget>("BackFromTheory")->height(), 50);
    QCOMPARE(window->child<QWidget>("LaunchAnimaton")->height(), 50);
    QCOMPARE(window->child<QWidget>("label")->size(), QSize(128, 128));
}

void TestMolboxGUI::quitCancelledStays()
{
    // Made before the click, so that it is in place when the box opens. The text is that of the
    // answer to give.
    MessageBoxWatcher watcher(QString::fromUtf8("Отмена"));
    bool windowStillShown = false;
    // Runs once exec() has started. The click belongs inside the event loop, where a request to
    // exit has an effect; before exec() it would have none.
    QTimer::singleShot(0, this, [this] { window->click("QuitButton"); });
    // The visibility is read before the loop is told to end. The captured reference stays valid
    // because exec() returns before this function does.
    QTimer::singleShot(500, this, [this, &windowStillShown] {
        windowStillShown = window->gui.isVisible();
        QApplication::exit(7);
    });
    // Only the timer above ends this loop; a confirmed quit would end it with 0.
    QCOMPARE(QApplication::exec(), 7);

    // Has to come before first(), which needs a list that is not empty.
    QCOMPARE(watcher.seen.size(), 1);
    const SeenMessageBox &box = watcher.seen.first();
    QCOMPARE(box.title, QString::fromUtf8("Выход"));
    QCOMPARE(box.text, QString::fromUtf8("Вы уверены, что хотите закрыть программу?"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttonTexts.size(), 2);
    // contains() leaves the order of the buttons open; in a QMessageBox it depends on the
    // platform.
    QVERIFY(box.buttonTexts.contains(QString::fromUtf8("Да")));
    QVERIFY(box.buttonTexts.contains(QString::fromUtf8("Отмена")));
    // In the launcher's type size, that of its labels.
    const qreal typeSize = window->child<QLabel>("ParticleCountLabelLeft")->font().pointSizeF();
    QCOMPARE(box.textFont.pointSizeF(), typeSize);
    for (const QFont &button : box.buttonFonts)
        QCOMPARE(button.pointSizeF(), typeSize);
    QVERIFY(windowStillShown);
    QCOMPARE(currentPage(), 0);
}

void TestMolboxGUI::quitConfirmedEndsWithZero()
{
    MessageBoxWatcher watcher(QString::fromUtf8("Да"));
    QTimer::singleShot(0, this, [this] { window->click("QuitButton"); });
    QTimer guard;  // ends a loop that the answer did not end
    guard.setSingleShot(true);
    // The code 7 differs from the 0 of a confirmed quit, so an answer without effect shows up as a
    // failed comparison and not as a test that hangs.
    connect(&guard, &QTimer::timeout, [] { QApplication::exit(7); });
    // Ten seconds are an upper limit and not a wait: a confirmed quit ends the loop at once. The
    // timer is a local object, so it is gone afterwards and cannot end the loop of another test.
    guard.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(watcher.seen.size(), 1);
}

// Supplies main(), which creates the QApplication and runs the private slots. The .moc file is
// included below because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestMolboxGUI)
#include "tst_molboxgui.moc"
