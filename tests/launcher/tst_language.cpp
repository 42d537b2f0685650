// The launcher's language: the switch on the main menu turns every text of
// the window into English and back at once, the choice is remembered, the
// message boxes speak the chosen language, and the simulation program gets
// it in its environment.
#include "language.h"
#include "launcherwindow.h"
#include "messageboxwatcher.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

// The launcher's pictures in the checkout (defined by the build).
extern const char launcherPicturesDir[];

namespace {

// Every text the window shows, by object name: the buttons' and labels'
// texts, the browsers' documents and the window's title.
QMap<QString, QString> shownTexts(const MolboxGUI &gui)
{
    // Keyed by object name, so widgets that share a name share one entry, and the last one written
    // stands. A widget added to the launcher needs a name of its own for its text to be compared.
    QMap<QString, QString> texts{{"window title", gui.windowTitle()}};
    for (const QAbstractButton *b : gui.findChildren<QAbstractButton *>())
        texts[b->objectName()] = b->text();
    for (const QLabel *l : gui.findChildren<QLabel *>())
        texts[l->objectName()] = l->text();
    // The HTML carries the names of the pictures as well as the words, so a page whose picture
    // alone changes with the language still counts as a different text.
    for (const QTextBrowser *t : gui.findChildren<QTextBrowser *>())
        texts[t->objectName()] = t->toHtml();
    return texts;
}

// One letter from U+0400 to U+04FF is enough. The pattern is static, so it is compiled once and
// not on each call.
bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    return cyrillic.match(text).hasMatch();
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not only around each test function, so a
// row starts with a new window, cleared settings and the launcher's default language. A slot
// ending in _data fills the table for the test whose name it extends.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void switchingBackRestoresEveryRussianTextExactly();
    void theoryPictureOfTheLanguage();
    void theoryPageOpensAtItsTopAfterASwitch();
    void aboutPictureOfTheLanguage_data();
    void aboutPictureOfTheLanguage();
    void choiceRemembered_data();
    void choiceRemembered();
    void quitQuestion_data();
    void quitQuestion();
    void noModeWarning_data();
    void noModeWarning();
    void simulationEnvironment_data();
    void simulationEnvironment();

private:
    // The caption a button shows now. A name that no button has ends the test program in child().
    QString text(const char *name) { return window->child<QAbstractButton>(name)->text(); }

    // Owned by the test: made in init(), deleted in cleanup(). A test that replaces it must delete
    // the old one first and leave a valid or null pointer behind.
    LauncherWindow *window = nullptr;
};

void TestLanguage::init()
{
    window = new LauncherWindow;
    QVERIFY(window->exposed());
}

void TestLanguage::cleanup()
{
    delete window;
    window = nullptr;
}

void TestLanguage::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    // The object name serves as the row's tag too, so a failure names the button; a name may
    // therefore appear in one row only.
    const auto row = [](const char *name, const char *russian, const char *english) {
        QTest::newRow(name) << name << QString::fromUtf8(russian) << english;
    };
    row("AnimationMenu", "Демонстрации", "Demonstrations");
    row("Theory", "Теоретическая справка", "Theory");
    row("AboutButton", "Об авторах", "About the authors");
    row("QuitButton", "Выход", "Quit");
    row("BackFromAbout", "Назад", "Back");
    row("BackFromTheory", "Назад", "Back");
    row("LaunchAnimaton", "Запуск", "Launch");
    row("BackFromAnimation", "Назад", "Back");
    row("SelectedAnimation1", "Распад атомов", "Radioactive decay");
    row("SelectedAnimation2", "Телеграфный сигнал", "Telegraph signal");
    row("SelectedAnimation3", "Пуассоновский процесс", "Poisson process");
    row("SelectedAnimation4", "Распределение скоростей", "Speed distribution");
    // Each language is named in its own language whichever is chosen, so these two captions must
    // not change on a switch.
    row("RussianLanguage", "Русский", "Русский");
    row("EnglishLanguage", "English", "English");
}

// Goes from Russian to English and back within one row, so it catches a caption that is translated
// but not turned back. The first check relies on the cleared settings: with no choice stored, the
// launcher must come up in Russian.
void TestLanguage::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    // child() takes a C string; this array keeps the bytes alive for the three lookups below.
    const QByteArray object = name.toUtf8();
    QVERIFY(window->child<QAbstractButton>("RussianLanguage")->isChecked());
    QCOMPARE(text(object), russian);
    QVERIFY(window->chooseLanguage("en"));
    QCOMPARE(text(object), english);
    QVERIFY(window->child<QAbstractButton>("EnglishLanguage")->isChecked());
    QVERIFY(window->chooseLanguage("ru"));
    QCOMPARE(text(object), russian);
}

// Compares whole snapshots, so a text that no row of texts() lists is covered too. The order is
// Russian, English, Russian, English: the second round shows that a switch depends on the language
// chosen and not on what the window showed before.
void TestLanguage::switchingBackRestoresEveryRussianTextExactly()
{
    const QMap<QString, QString> russian = shownTexts(window->gui);
    QVERIFY(window->chooseLanguage("en"));
    const QMap<QString, QString> english = shownTexts(window->gui);
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        // The button for Russian keeps its Cyrillic caption in the English window.
        if (text.key() != "RussianLanguage")
            QVERIFY2(!hasCyrillic(text.value()), qPrintable(text.key() + ": " + text.value()));
    }
    QVERIFY(english != russian);

    QVERIFY(window->chooseLanguage("ru"));
    QCOMPARE(shownTexts(window->gui), russian);
    QVERIFY(window->chooseLanguage("en"));
    QCOMPARE(shownTexts(window->gui), english);
}

void TestLanguage::theoryPictureOfTheLanguage()
{
    auto *theory = window->child<QTextBrowser>("textBrowser_6");
    QVERIFY(theory->toHtml().contains("src=\"theory_full.png\""));
    QVERIFY(window->chooseLanguage("en"));
    QVERIFY(theory->toHtml().contains("src=\"theory_full_en.png\""));
}

void TestLanguage::aboutPictureOfTheLanguage_data()
{
    QTest::addColumn<QStringList>("chosen");  // languages chosen on the main menu, in turn
    QTest::addColumn<bool>("restart");        // then the launcher is started anew
    QTest::addColumn<QString>("picture");     // the picture the about page shows
    QTest::newRow("Russian") << QStringList{} << false << "About.jpg";
    QTest::newRow("switched to English") << QStringList{"en"} << false << "About_en.jpg";
    QTest::newRow("switched back to Russian") << QStringList{"en", "ru"} << false << "About.jpg";
    QTest::newRow("started in English") << QStringList{"en"} << true << "About_en.jpg";
}

// The about page shows the demonstration window with the texts of the
// launcher's language, read from the picture files beside the launcher.
void TestLanguage::aboutPictureOfTheLanguage()
{
    QFETCH(QStringList, chosen);
    QFETCH(bool, restart);
    QFETCH(QString, picture);
    const QImage russian(QString(launcherPicturesDir) + "/About.jpg");
    const QImage english(QString(launcherPicturesDir) + "/About_en.jpg");
    QVERIFY(!russian.isNull() && !english.isNull());
    // Were the two pictures equal, the comparison at the end could not tell which of them the page
    // shows.
    QVERIFY(russian != english);

    // The launcher reads its pictures from its working folder.
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(launcherPicturesDir));
    // The window from init() was made in another working folder, so it is replaced by one made
    // here. The new LauncherWindow clears the settings again.
    delete window;
    window = new LauncherWindow;
    QVERIFY(window->exposed());
    for (const QString &language : chosen)
        QVERIFY(window->chooseLanguage(language));
    // A bare MolboxGUI, without the FreshSettings of LauncherWindow, so it reads the language just
    // stored, as a second start would. It has to be made after the choices and before the working
    // folder is changed back.
    MolboxGUI next;
    QVERIFY(QDir::setCurrent(here));
    MolboxGUI &shown = restart ? next : window->gui;
    if (restart)
        next.show();
    QTest::mouseClick(shown.findChild<QAbstractButton *>("AboutButton"), Qt::LeftButton);
    auto *label = shown.findChild<QLabel *>("label_3");
    QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), GENEROUS_DEADLINE_MS);
    // QImage counts images of different formats as unequal, so the label's picture is first
    // brought to the format of the file's. The comparison is by pixel: a label holding a scaled
    // picture would fail.
    const QImage onPage = label->pixmap().toImage().convertToFormat(russian.format());
    QVERIFY2(onPage == (picture == "About.jpg" ? russian : english),
             qPrintable("the about page does not show " + picture));
}

// A reader who scrolled down the theory page and then switched the language
// finds the other language's page at its top.
void TestLanguage::theoryPageOpensAtItsTopAfterASwitch()
{
    auto *theory = window->child<QTextBrowser>("textBrowser_6");
    // The test does not run in the pictures' folder, so the browser is told where to look and then
    // loads its page again.
    theory->setSearchPaths({launcherPicturesDir});
    theory->reload();
    window->click("Theory");
    QScrollBar *scroll = theory->verticalScrollBar();
    // A page that fits its view has maximum 0 and cannot be scrolled; the test would then prove
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(scroll->maximum() > 0, GENEROUS_DEADLINE_MS);
    scroll->setValue(scroll->maximum());
    window->click("BackFromTheory");
    QVERIFY(window->chooseLanguage("en"));
    window->click("Theory");
    // Waits until the new page is laid out and can scroll, so that the 0 below means its top and
    // not the only value possible.
    QTRY_VERIFY_WITH_TIMEOUT(scroll->maximum() > 0, GENEROUS_DEADLINE_MS);
    QCOMPARE(scroll->value(), 0);
}

void TestLanguage::choiceRemembered_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuText");
    QTest::newRow("English") << "en" << "Demonstrations";
    QTest::newRow("Russian after English") << "ru" << QString::fromUtf8("Демонстрации");
}

// Follows a choice from the click to the settings and on to a second window. That window is a
// plain MolboxGUI because a LauncherWindow would clear the settings before reading them.
void TestLanguage::choiceRemembered()
{
    QFETCH(QString, language);
    QFETCH(QString, menuText);
    QVERIFY(!FreshSettings::launcherSettings().contains("language"));  // no choice made yet
    // English comes first in both rows, so that in the Russian row the click on Russian is a real
    // change from the default.
    QVERIFY(window->chooseLanguage("en"));
    QVERIFY(window->chooseLanguage(language));
    QCOMPARE(FreshSettings::launcherSettings().value("language").toString(), language);

    // The next start of the launcher.
    MolboxGUI next;
    auto *menu = next.findChild<QAbstractButton *>("AnimationMenu");
    QCOMPARE(menu->text(), menuText);
    QCOMPARE(next.findChild<QAbstractButton *>("EnglishLanguage")->isChecked(), language == "en");
    QCOMPARE(next.findChild<QAbstractButton *>("RussianLanguage")->isChecked(), language == "ru");
}

void TestLanguage::quitQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The cancelling button must stand last: quitQuestion() answers the box with it.
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Выход")
                             << QString::fromUtf8("Вы уверены, что хотите закрыть программу?")
                             << QStringList{QString::fromUtf8("Да"), QString::fromUtf8("Отмена")};
    QTest::newRow("English") << "en" << "Quit" << "Are you sure you want to quit?"
                             << QStringList{"Yes", "Cancel"};
}

void TestLanguage::quitQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QVERIFY(window->chooseLanguage(language));
    // The watcher must exist before the click: the click returns only once the modal box has
    // closed, and the watcher's timer closes it from the box's event loop. By then the box is in
    // `seen`.
    MessageBoxWatcher watcher(buttons.last());
    window->click("QuitButton");
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].title, title);
    QCOMPARE(watcher.seen[0].text, text);
    QStringList shown = watcher.seen[0].buttonTexts;
    // The order of a message box's buttons depends on the platform's style, so both lists are
    // sorted and only the texts count.
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QVERIFY(window->gui.isVisible());  // cancelled
}

void TestLanguage::noModeWarning_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Выбор анимации")
                             << QString::fromUtf8("Вы не выбрали режим") << QString::fromUtf8("Ок");
    QTest::newRow("English") << "en" << "Launch"
                             << "No demonstration selected." << "OK";
}

void TestLanguage::noModeWarning()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QVERIFY(window->chooseLanguage(language));
    // Opens the page with the launch button and chooses no mode there, which is what brings up the
    // warning.
    window->click("AnimationMenu");
    MessageBoxWatcher watcher(button);
    window->click("LaunchAnimaton");
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].title, title);
    QCOMPARE(watcher.seen[0].text, text);
    QCOMPARE(watcher.seen[0].buttonTexts, QStringList{button});
}

void TestLanguage::simulationEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("inherited");  // MOLBOX_LANG of the launcher; empty: none
    QTest::addColumn<QString>("passed");        // MOLBOX_LANG of the program; empty: none
    // Russian is passed on as no variable at all. An inherited "en" must therefore be taken out,
    // and an inherited "fr" replaced by the language chosen.
    QTest::newRow("Russian") << "ru" << QByteArray() << "";
    QTest::newRow("English") << "en" << QByteArray() << "en";
    QTest::newRow("Russian chosen, English inherited") << "ru" << QByteArray("en") << "";
    QTest::newRow("English chosen, other inherited") << "en" << QByteArray("fr") << "en";
}

void TestLanguage::simulationEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, inherited);
    QFETCH(QString, passed);
    const QByteArray before = qgetenv("MOLBOX_LANG");
    if (inherited.isEmpty())
        qunsetenv("MOLBOX_LANG");
    else
        qputenv("MOLBOX_LANG", inherited);
    const QProcessEnvironment environment = SimulationEnvironment(language);
    qputenv("MOLBOX_LANG", before);

    // value() gives an empty string both for a missing variable and for an empty one, so whether
    // it is there is checked by itself.
    QCOMPARE(environment.contains("MOLBOX_LANG"), !passed.isEmpty());
    QCOMPARE(environment.value("MOLBOX_LANG"), passed);
    // The rest of the launcher's environment goes along unchanged.
    QCOMPARE(environment.value("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
    QCOMPARE(environment.value("PATH"), qEnvironmentVariable("PATH"));
}

// Makes the QApplication that the widgets need and runs the slots above. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
