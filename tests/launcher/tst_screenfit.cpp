// The launcher on the primary screen of this run, shown full screen as it
// starts: the window within the screen, and on every page, in every mode,
// each control, text and button whole inside the window. Where the screen
// has room the form's sizes hold; where it has not, the gaps give way before
// the fixed heights.
#include "DemonstrationTable.h"
#include "launcherwindow.h"
#include "screenfit.h"
#include "ui_molboxgui.h"

#include <QDir>
#include <QLCDNumber>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>

// The folder of the launcher's pictures (the build's own paths).
extern const char launcherPicturesDir[];

namespace {

const int FORM_ROW_MARGIN = 20;
const int FORM_ABOUT_GAP = 50;
const int FORM_THEORY_IMAGE_HEIGHT = 500;

// Digits as tall as 1.5 capitals of the labels beside them, or taller.
const double LEAST_DIGIT_TO_CAPITAL = 1.5;

// Height in pixels of what a display draws: the rows of its picture with a
// pixel of another colour than its background.
int drawnHeight(QLCDNumber *display)
{
    const QImage picture = display->grab().toImage();
    const QRgb background = display->palette().color(display->backgroundRole()).rgb();
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = y;
                break;
            }
        }
    }
    const int deviceRows = bottom < top ? 0 : bottom - top + 1;
    return static_cast<int>(std::lround(deviceRows / picture.devicePixelRatio()));
}

// Digits read from the back of a classroom when their strokes are at least
// an eighth of their height thick: lettering meant for reading at a
// distance (signs, scoreboards) has strokes of a fifth to an eighth of its
// height, text type a tenth or less, and a seven-segment digit with thinner
// strokes reads as a hairline drawing from six screen heights away.
const double LEAST_STROKE_TO_DIGIT = 1.0 / 8.0;

// Whether a pixel is ink: nearer to the ink's colour than to the background's.
bool isInk(QRgb pixel, QRgb ink, QRgb background)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    return distance(pixel, ink) < distance(pixel, background);
}

// The thickness in pixels of the strokes a display draws: for each pixel of
// ink, the shorter of the horizontal and the vertical run of ink through it;
// the median of those over all the ink. Along a bar t thick that is t; only
// its ends and the joins of bars give more. 0 where nothing is drawn.
int strokeThickness(QLCDNumber *display)
{
    const QImage picture = display->grab().toImage();
    const QRgb background = display->palette().color(display->backgroundRole()).rgb();
    const QRgb ink = display->palette().color(display->foregroundRole()).rgb();
    const int w = picture.width();
    const int h = picture.height();
    QList<bool> inked(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            inked[y * w + x] = isInk(picture.pixel(x, y), ink, background);
    // The length of the run of ink through each pixel, along rows (step 1)
    // or along columns (step w).
    const auto runs = [&](int lines, int length, int lineStep, int step) {
        QList<int> run(w * h, 0);
        for (int line = 0; line < lines; ++line) {
            int start = 0;
            for (int i = 0; i <= length; ++i) {
                const bool ends = i == length || !inked[line * lineStep + i * step];
                if (!ends)
                    continue;
                for (int j = start; j < i; ++j)
                    run[line * lineStep + j * step] = i - start;
                start = i + 1;
            }
        }
        return run;
    };
    const QList<int> across = runs(h, w, w, 1);
    const QList<int> down = runs(w, h, 1, w);
    QList<int> thickness;
    for (int i = 0; i < w * h; ++i) {
        if (inked[i])
            thickness << std::min(across[i], down[i]);
    }
    if (thickness.isEmpty())
        return 0;
    std::nth_element(thickness.begin(), thickness.begin() + thickness.size() / 2, thickness.end());
    return static_cast<int>(std::lround(thickness[thickness.size() / 2] / picture.devicePixelRatio()));
}

QString describe(const QWidget *w, const QRect &r)
{
    return QString("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width())
        .arg(r.height());
}

// Empty when `w` is shown whole: inside each of its ancestors and, through
// its window, on the primary screen; otherwise what is cut off.
QString cutOff(const QWidget *w)
{
    QRect r = w->rect();
    for (const QWidget *p = w; !p->isWindow(); p = p->parentWidget()) {
        r.translate(p->pos());
        if (!p->parentWidget()->rect().contains(r))
            return describe(w, r) + " leaves " + p->parentWidget()->objectName();
    }
    r.translate(w->window()->geometry().topLeft());
    if (!QGuiApplication::primaryScreen()->geometry().contains(r))
        return describe(w, r) + " leaves the screen";
    return QString();
}

// Empty when the text of `w` has the room it asks for; otherwise why not.
QString textCut(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    // A picture scaled to its label is drawn whole at any size.
    if (label != nullptr && label->hasScaledContents())
        return QString();
    if (label != nullptr && label->wordWrap()) {
        if (label->height() < label->heightForWidth(label->width()))
            return w->objectName() + " is too low for its wrapped text";
        return QString();
    }
    const bool hasText = (label != nullptr && !label->text().isEmpty()) ||
                         qobject_cast<const QAbstractButton *>(w) != nullptr;
    if (hasText) {
        const QSize need = w->sizeHint();
        if (w->width() < need.width() || w->height() < need.height())
            return QString("%1 is %2x%3 for a text of %4x%5").arg(w->objectName()).arg(w->width())
                .arg(w->height()).arg(need.width()).arg(need.height());
    }
    if (w->height() < w->minimumSizeHint().height())
        return w->objectName() + " is lower than it can be shown";
    return QString();
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowWithinScreen();
    void everyPageWhole_data();
    void everyPageWhole();
    void telegraphRowsStayHidden();
    void gapsGiveWayBeforeFixedHeights_data();
    void gapsGiveWayBeforeFixedHeights();
    void formSizesWhereRoom();
    void theoryFitsItsWidth_data();
    void theoryFitsItsWidth();
    void displaysEqualAndLarge_data();
    void displaysEqualAndLarge();

private:
    template <typename T> T *child(const char *name) { return window->child<T>(name); }
    void openPage(const QString &button, int mode);
    QList<QWidget *> shownControls();
    int rowMargin() { return child<QLayout>("HoleSizeLine")->contentsMargins().bottom(); }
    QList<QSpacerItem *> panelSpacers();
    int panelPreferredHeight();

    LauncherWindow *window = nullptr;
};

// The launcher reads its pictures from its working folder.
void TestScreenFit::initTestCase()
{
    QVERIFY(QDir::setCurrent(launcherPicturesDir));
}

void TestScreenFit::init()
{
    window = new LauncherWindow;
    ShowFullScreen(window->gui);
    QVERIFY(window->exposed());
}

void TestScreenFit::cleanup()
{
    delete window;
    window = nullptr;
}

// Opens a page with its button on the main menu; on the demonstration page
// chooses `mode` (0: none).
void TestScreenFit::openPage(const QString &button, int mode)
{
    if (!button.isEmpty())
        window->click(button.toUtf8().constData());
    if (mode != 0)
        window->chooseMode(mode);
    // The page is laid out, and refitted, from posted events.
    QTRY_VERIFY(child<QStackedWidget>("stackedWidget")->currentWidget()->isVisible());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QList<QWidget *> TestScreenFit::shownControls()
{
    QList<QWidget *> shown;
    QWidget *page = child<QStackedWidget>("stackedWidget")->currentWidget();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                             qobject_cast<QSlider *>(w) || qobject_cast<QLCDNumber *>(w) ||
                             qobject_cast<QTextBrowser *>(w);
        if (control && w->isVisible())
            shown << w;
    }
    return shown;
}

QList<QSpacerItem *> TestScreenFit::panelSpacers()
{
    QList<QSpacerItem *> spacers;
    QLayout *rows = child<QLayout>("verticalLayout_6");
    for (int i = 0; i < rows->count(); ++i) {
        if (QSpacerItem *spacer = rows->itemAt(i)->spacerItem())
            spacers << spacer;
    }
    return spacers;
}

int TestScreenFit::panelPreferredHeight()
{
    QWidget *panel = child<QWidget>("widget");
    return panel->layout()->totalHeightForWidth(panel->width());
}

void TestScreenFit::windowWithinScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window->gui.frameGeometry(), screen);
    QVERIFY(window->gui.minimumSizeHint().height() <= screen.height());
    QVERIFY(window->gui.minimumSizeHint().width() <= screen.width());

    // Shown as a plain window, before it goes full screen, it is no larger
    // than the screen either (a window manager adds its frame around it).
    MolboxGUI plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain, GENEROUS_DEADLINE_MS));
    QVERIFY2(plain.width() <= screen.width() && plain.height() <= screen.height(),
             qPrintable(describe(&plain, plain.geometry())));
}

void TestScreenFit::everyPageWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("mustShow");
    const QStringList demonstrationControls{"LaunchAnimaton", "BackFromAnimation",
                                            "SelectedAnimation1", "SelectedAnimation2",
                                            "SelectedAnimation3", "SelectedAnimation4",
                                            "ParticleRadiusSlider",
                                            "ParticleMaxVelocitySlider", "HoleSizeSlider"};
    const QStringList countAndVolume{"ParticleCountSlider", "SmallVolumeSlider",
                                     "ParticleCountDisplay", "SmallVolumeDisplay"};
    // The English texts have lengths of their own.
    for (const char *language : {"ru", "en"}) {
        const auto row = [&](const char *page) {
            return &(QTest::newRow(qPrintable(QString("%1, %2").arg(page, language))) << language);
        };
        *row("main menu") << "" << 0
                          << QStringList{"textBrowser_2", "AnimationMenu", "Theory", "AboutButton",
                                         "QuitButton", "label", "label_2", "RussianLanguage",
                                         "EnglishLanguage"};
        *row("about") << "AboutButton" << 0
                      << QStringList{"label_3", "textBrowser_3", "BackFromAbout"};
        *row("theory") << "Theory" << 0 << QStringList{"textBrowser_6", "BackFromTheory"};
        *row("demonstrations, no mode")
            << "AnimationMenu" << 0 << demonstrationControls + QStringList{"ParticleCountSlider",
                                                                            "SmallVolumeSlider"};
        *row("decay") << "AnimationMenu" << 1 << demonstrationControls + countAndVolume;
        *row("telegraph") << "AnimationMenu" << 2
                          << demonstrationControls + QStringList{"HoleSizeDisplay"};
        *row("arrivals") << "AnimationMenu" << 3 << demonstrationControls + countAndVolume;
    }
}

void TestScreenFit::everyPageWhole()
{
    QFETCH(QString, language);
    QVERIFY(window->chooseLanguage(language));
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QStringList, mustShow);
    openPage(button, mode);

    QStringList faults;
    for (const QString &name : mustShow) {
        if (!child<QWidget>(name.toUtf8().constData())->isVisible())
            faults << name + " is not shown";
    }
    // The header stays above every page.
    const QList<QWidget *> controls =
        shownControls() + QList<QWidget *>{child<QWidget>("label"), child<QWidget>("label_2")};
    for (QWidget *w : controls) {
        const QString fault = cutOff(w) + textCut(w);
        if (!fault.isEmpty())
            faults << fault;
    }
    // A layout squeezed below its least size lays its items over each other.
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(&window->gui, QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(&window->gui, QPoint()), controls[j]->size());
            if (a.intersects(b))
                faults << describe(controls[i], a) + " overlaps " + describe(controls[j], b);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TestScreenFit::telegraphRowsStayHidden()
{
    openPage("AnimationMenu", 2);
    for (const char *name : {"ParticleCountLabelLeft", "ParticleCountSlider", "ParticleCountLabelRight",
                             "ParticleCountDisplay", "SmallVolumeLabelLeft", "SmallVolumeSlider",
                             "SmallVolumeLabelRight", "SmallVolumeDisplay"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
}

void TestScreenFit::gapsGiveWayBeforeFixedHeights_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("no mode") << 0;
    for (const Demonstration &d : demonstrations)
        QTest::newRow(d.name.english) << d.number;
}

// On every screen: a fixed height smaller than the form's only where the gaps
// around it are gone.
void TestScreenFit::gapsGiveWayBeforeFixedHeights()
{
    QFETCH(int, mode);
    openPage("AnimationMenu", mode);
    QWidget *panel = child<QWidget>("widget");
    QWidget *page = child<QWidget>("Animations");
    QVERIFY(panel->height() <= page->height());
    if (panel->height() < panelPreferredHeight())
        QCOMPARE(panel->height(), page->height());  // the room is all used
    if (rowMargin() < FORM_ROW_MARGIN) {
        // The spacers keep less than one more pixel of every shown margin.
        int spacers = 0;
        for (QSpacerItem *spacer : panelSpacers())
            spacers += spacer->geometry().height();
        int margins = 0;
        for (const char *row : {"ChooseAnimationLine", "ParticlesCountLine", "ParticleRadiusLine",
                                "ParticleMaxVelocityLine", "horizontalLayout_8", "HoleSizeLine"}) {
            const QMargins m = child<QLayout>(row)->contentsMargins();
            if (!child<QLayout>(row)->isEmpty())
                margins += (m.top() > 0 ? 1 : 0) + (m.bottom() > 0 ? 1 : 0);
        }
        QVERIFY2(spacers < margins, qPrintable(QString("%1 px of spacers").arg(spacers)));
    }

    window->click("BackFromAnimation");
    openPage("AboutButton", 0);
    const int formPictureHeight = static_cast<int>(ContentWidth() / PHOTO_SCALE);
    const int gap = child<QLayout>("verticalLayout_5")->contentsMargins().bottom();
    auto *text = child<QTextBrowser>("textBrowser_3");
    if (child<QWidget>("label_3")->height() < formPictureHeight) {
        QCOMPARE(gap, 0);
        QCOMPARE(text->height(), text->minimumSizeHint().height());
    }
    // The text scrolls only once the gap below the button is gone.
    if (text->verticalScrollBar()->maximum() > 0)
        QCOMPARE(gap, 0);
}

// Where the screen has room (1920 x 1080 and more, no wider than 16:9), the
// form's sizes hold. A wider screen makes the pages wider, and the picture
// of the authors, as wide as the page, too high for the page.
void TestScreenFit::formSizesWhereRoom()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (screen.height() < 1080 || 9 * screen.width() > 16 * screen.height())
        QSKIP("the form's sizes need a screen 1080 pixels high and no wider than 16:9");
    const int new_width = ContentWidth();

    openPage("AnimationMenu", 1);
    QCOMPARE(child<QWidget>("widget")->height(), panelPreferredHeight());
    QCOMPARE(rowMargin(), FORM_ROW_MARGIN);
    QCOMPARE(child<QWidget>("LaunchAnimaton")->width(), new_width / 2);
    QCOMPARE(child<QWidget>("BackFromAnimation")->width(), new_width / 2);
    window->click("BackFromAnimation");

    openPage("AboutButton", 0);
    QCOMPARE(child<QWidget>("label_3")->size(),
             QSize(new_width, static_cast<int>(new_width / PHOTO_SCALE)));
    QCOMPARE(child<QLayout>("verticalLayout_5")->contentsMargins().bottom(), FORM_ABOUT_GAP);
    window->click("BackFromAbout");

    openPage("Theory", 0);
    QCOMPARE(child<QWidget>("textBrowser_6")->minimumHeight(), FORM_THEORY_IMAGE_HEIGHT);
}

void TestScreenFit::theoryFitsItsWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ru") << "ru";
    QTest::newRow("en") << "en";
}

// The theory page shows its whole width, with no horizontal scroll bar: its
// pictures at their own width where the page has room for it, as wide as
// its text where it has not.
void TestScreenFit::theoryFitsItsWidth()
{
    QFETCH(QString, language);
    QVERIFY(window->chooseLanguage(language));
    openPage("Theory", 0);
    auto *theory = child<QTextBrowser>("textBrowser_6");
    QTextDocument *document = theory->document();
    const int room = theory->viewport()->width() -
                     2 * static_cast<int>(std::ceil(document->documentMargin()));

    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
            const QImage own(picture.name());
            QVERIFY2(!own.isNull(), qPrintable(picture.name() + " cannot be read"));
            qInfo("%s: %d px wide, drawn %g px wide in a text %d px wide", qPrintable(picture.name()),
                  own.width(), picture.width(), room);
            QCOMPARE(picture.width(), double(std::min(own.width(), room)));
            ++pictures;
        }
    }
    QVERIFY(pictures > 0);
    QTRY_COMPARE_WITH_TIMEOUT(theory->horizontalScrollBar()->maximum(), 0, GENEROUS_DEADLINE_MS);
    QVERIFY(!theory->horizontalScrollBar()->isVisible());
}

void TestScreenFit::displaysEqualAndLarge_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    for (const char *language : {"ru", "en"}) {
        for (const Demonstration &d : demonstrations)
            QTest::newRow(qPrintable(QString("mode %1, %2").arg(d.number).arg(language)))
                << language << d.number;
    }
}

// The values beside the sliders read from the back of a classroom: every
// shown display of the same height, its digits at least 1.5 times as tall as
// the capitals of the labels, their strokes at least an eighth of the
// digits' height thick.
void TestScreenFit::displaysEqualAndLarge()
{
    QFETCH(QString, language);
    QFETCH(int, mode);
    QVERIFY(window->chooseLanguage(language));
    openPage("AnimationMenu", mode);

    QWidget *page = child<QWidget>("Animations");
    int capital = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisible())
            capital = std::max(capital, QFontMetrics(label->font()).capHeight());
    }
    QStringList heights;
    QSet<int> displayHeights;
    int leastDigits = INT_MAX;
    QStringList thin;
    for (QLCDNumber *display : page->findChildren<QLCDNumber *>()) {
        if (!display->isVisible())
            continue;
        const int digits = drawnHeight(display);
        const int stroke = strokeThickness(display);
        heights << QString("%1 %2 px, digits %3 px, strokes %4 px").arg(display->objectName())
                       .arg(display->height()).arg(digits).arg(stroke);
        displayHeights << display->height();
        leastDigits = std::min(leastDigits, digits);
        if (stroke < LEAST_STROKE_TO_DIGIT * digits)
            thin << display->objectName();
    }
    const QString measured = QString("capitals %1 px; ").arg(capital) + heights.join("; ");
    qInfo("%s", qPrintable(measured));
    QVERIFY2(displayHeights.size() == 1, qPrintable(measured));
    QVERIFY2(leastDigits >= LEAST_DIGIT_TO_CAPITAL * capital, qPrintable(measured));
    QVERIFY2(thin.isEmpty(), qPrintable("strokes too thin in " + thin.join(", ") + ": " + measured));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
