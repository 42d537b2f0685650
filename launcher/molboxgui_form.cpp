/*
 * Builds the launcher's widget tree: a header row above a stack of four pages, with Russian
 * captions and an object name on each widget. setupUi drives the private setup methods, which hand
 * results to one another through the class's public pointers, so a container has to exist before
 * the method that fills it runs. Small factories in the unnamed namespace create widgets under a
 * parent, while layouts and spacers are mostly created loose and belong to whatever they are added
 * to. Slots are connected by object name last, once the whole tree hangs from the window.
 */
#include "molboxgui_form.h"

#include <QButtonGroup>
#include <QFont>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Sizes of the form, in pixels.
const int BUTTON_HEIGHT = 50;
// Sets both sides of the two header logos and the least height of the text box beside them, so the
// box is never lower than the logos.
const int LOGO_SIDE = 128;
// Shared by the launch and back buttons of the demonstration page, so the two form an even column.
const int PAGE_BUTTON_WIDTH = 255;
// Width of the theory text and of the back button under it. The picture in THEORY_HTML is 760
// wide, which leaves 40 pixels for the frame, margins and scroll bar; change the two widths
// together.
const int THEORY_BROWSER_WIDTH = 800;
const int THEORY_BROWSER_MIN_HEIGHT = 500;
// Width that About.jpg is stretched to; it also caps the text box below, so the text does not run
// wider than the picture.
const int ABOUT_PICTURE_WIDTH = 894;
const int ABOUT_PICTURE_HEIGHT = 492;
// Bottom margin of each row from makeRowLayout. Parameter rows pass it as their top margin as
// well, while the mode row passes 0.
const int ROW_MARGIN = 20;

// Font sizes, in points.
const int BUTTON_POINT_SIZE = 14;
const int DOCUMENT_POINT_SIZE = 9;
// Widget font of the about text; the inline 12pt in ABOUT_HTML takes precedence over it for the
// paragraph itself.
const int ABOUT_POINT_SIZE = 16;

// Caption of all three back buttons. Like the other Russian literals it goes through
// QString::fromUtf8, so the compiled string has to hold UTF-8 bytes or the text comes out garbled.
const char *const BUTTON_BACK = "Назад";

// The span's family and size override those of the body; cursive is the fallback where Amita is
// not installed.
const char *const TITLE_HTML =
    "<html><head><style type=\"text/css\">p { white-space: pre-wrap; }</style></head>"
    "<body style=\" font-family:'Segoe UI'; font-size:14pt;\">"
    "<p align=\"center\"><span style=\" font-family:'Amita','cursive'; font-size:16pt;\">"
    "Молекулярный ящик: динамика числа частиц в двумерном газе"
    "</span></p></body></html>";

const char *const ABOUT_HTML =
    "<html><head><style type=\"text/css\">p { white-space: pre-wrap; }</style></head>"
    "<body style=\" font-family:'Segoe UI'; font-size:16pt;\">"
    "<p align=\"center\"><span style=\" font-family:'MS Shell Dlg 2'; font-size:12pt;\">"
    "Программа «Molbox» — учебная демонстрация к курсу молекулярной физики. "
    "Твёрдые диски движутся и упруго сталкиваются в сосуде, перегородка с отверстием "
    "делит его на малый и большой объёмы; программа считает частицы, строит график "
    "их числа от времени рядом с теоретической кривой и отмечает, когда измерение "
    "расходится с теорией. Её написала команда проекта Molbox: моделирование газа "
    "на SFML, построение графиков gnuplot, окно запуска на Qt."
    "</span></p></body></html>";

// The picture is named by a relative path, so it is looked up when the program runs and is not
// built into the text.
const char *const THEORY_HTML =
    "<html><body style=\" font-family:'Segoe UI'; font-size:9pt;\">"
    "<p align=\"center\"><img src=\"theory_full.png\" width=\"760\" /></p>"
    "</body></html>";

// One blank paragraph, for the browsers that start without text: the header box and the two side
// boxes of the theory page.
const char *const EMPTY_HTML =
    "<html><body style=\" font-family:'Segoe UI'; font-size:9pt;\"><p><br /></p></body></html>";

// Sets only size and weight; the family stays the application's default font, so a change there
// reaches the widgets made here.
QFont pointFont(int pointSize, bool bold = false)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The name has to match the middle part of the window's on_<name>_clicked slot, or
// connectSlotsByName leaves the button dead. Size limits are left to the caller.
QPushButton *makeButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(pointFont(BUTTON_POINT_SIZE));
    button->setText(QString::fromUtf8(text));
    return button;
}

QTextBrowser *makeBrowser(QWidget *parent, const char *name, const char *html)
{
    auto *browser = new QTextBrowser(parent);
    browser->setObjectName(name);
    browser->setHtml(QString::fromUtf8(html));
    return browser;
}

// Scaled contents stretch the pixmap to the label without keeping its proportions, so callers fix
// the label's size. If the file is missing or its format has no image plugin, the pixmap is null
// and the label stays blank but keeps its place.
QLabel *makePicture(QWidget *parent, const char *name, const char *file)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(QString::fromUtf8(file)));
    picture->setScaledContents(true);
    return picture;
}

QLabel *makeLabel(QWidget *parent, const char *name, const char *text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(pointFont(BUTTON_POINT_SIZE));
    label->setText(QString::fromUtf8(text));
    return label;
}

// Leaves Qt's default range of 0 to 99; the real number of positions depends on the chosen
// demonstration and is set later by SetSliderRanges.
QSlider *makeSlider(QWidget *parent, const char *name)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    return slider;
}

// Keeps QLCDNumber's default of five digits; a value that needs more has to be given a larger
// digit count here.
QLCDNumber *makeDisplay(QWidget *parent, const char *name)
{
    auto *display = new QLCDNumber(parent);
    display->setObjectName(name);
    display->setFont(pointFont(BUTTON_POINT_SIZE, true));
    display->setFrameShape(QFrame::NoFrame);
    display->setSegmentStyle(QLCDNumber::Flat);
    return display;
}

// Asks for 40 pixels of height and takes any spare height. It has no owner until it is added to a
// layout, which then deletes it.
QSpacerItem *verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The row has no parent yet; adding it to a column layout gives it its owner and puts its widgets
// on the panel.
QHBoxLayout *makeRowLayout(const char *name, int topMargin)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(name);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    row->setContentsMargins(0, topMargin, 0, ROW_MARGIN);
    return row;
}

} // namespace

namespace Ui {

// The order matters: the central widget and its layout come first because the header and the stack
// go into them, and the stack comes before the pages because each page method appends to it.
void MolboxGUI::setupUi(QMainWindow *window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName("MolboxGUI");
    window->resize(884, 957);
    window->setWindowTitle("MolboxGUI");

    MainWindow = new QWidget(window);
    MainWindow->setObjectName("MainWindow");
    verticalLayout_3 = new QVBoxLayout(MainWindow);
    verticalLayout_3->setObjectName("verticalLayout_3");

    setupHeader();
    stackedWidget = new QStackedWidget(MainWindow);
    stackedWidget->setObjectName("stackedWidget");
    verticalLayout_3->addWidget(stackedWidget);
    // The order of these four calls fixes the page indexes, 0 for the menu to 3 for the
    // demonstrations; swapping two calls changes what setCurrentIndex shows.
    setupMainMenu();
    setupAboutUs();
    setupTheoryInfo();
    setupAnimations();

    window->setCentralWidget(MainWindow);
    stackedWidget->setCurrentIndex(0);
    // Finds children by object name, so it has to follow the creation and naming of all widgets
    // and the pages' entry into the stack; a widget added below this line would get no slot.
    QMetaObject::connectSlotsByName(window);
}

// Nests the logos in a row of their own, then puts a stretching spacer between them and the text
// box, so the logos stay at the left edge.
void MolboxGUI::setupHeader()
{
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");

    label = makePicture(MainWindow, "label", "tesk_logo.svg");
    label->setFixedSize(LOGO_SIDE, LOGO_SIDE);
    label_2 = makePicture(MainWindow, "label_2", "phys_logo.gif");
    label_2->setFixedSize(LOGO_SIDE, LOGO_SIDE);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(label_2);
    horizontalLayout_2->addLayout(horizontalLayout);

    // The leading :: is needed: inside the class the member of the same name hides the factory
    // function.
    horizontalSpacer = ::horizontalSpacer();
    horizontalLayout_2->addItem(horizontalSpacer);

    textBrowser = makeBrowser(MainWindow, "textBrowser", EMPTY_HTML);
    textBrowser->setFont(pointFont(DOCUMENT_POINT_SIZE));
    textBrowser->setMinimumSize(520, LOGO_SIDE);
    horizontalLayout_2->addWidget(textBrowser);

    verticalLayout_3->addLayout(horizontalLayout_2);
}

void MolboxGUI::setupMainMenu()
{
    // Created without a parent; the stack becomes its owner in addWidget at the end of the method.
    // The other pages follow the same pattern.
    mainMenu = new QWidget();
    mainMenu->setObjectName("mainMenu");
    verticalLayout_4 = new QVBoxLayout(mainMenu);
    verticalLayout_4->setObjectName("verticalLayout_4");
    // Placed above the title and buttons, so spare height can gather at the top of the page.
    verticalSpacer = ::verticalSpacer();
    verticalLayout_4->addItem(verticalSpacer);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 20);

    textBrowser_2 = makeBrowser(mainMenu, "textBrowser_2", TITLE_HTML);
    textBrowser_2->setMaximumWidth(2000);
    AnimationMenu = makeButton(mainMenu, "AnimationMenu", "Демонстрации");
    AnimationMenu->setMinimumHeight(BUTTON_HEIGHT);
    Theory = makeButton(mainMenu, "Theory", "Теоретическая справка");
    Theory->setMinimumHeight(BUTTON_HEIGHT);
    Theory->setAutoFillBackground(true);
    AboutButton = makeButton(mainMenu, "AboutButton", "Об авторах");
    AboutButton->setMinimumHeight(BUTTON_HEIGHT);
    QuitButton = makeButton(mainMenu, "QuitButton", "Выход");
    QuitButton->setMinimumSize(256, BUTTON_HEIGHT);
    QuitButton->setAutoFillBackground(true);

    verticalLayout->addWidget(textBrowser_2);
    verticalLayout->addWidget(AnimationMenu);
    verticalLayout->addWidget(Theory);
    verticalLayout->addWidget(AboutButton);
    verticalLayout->addWidget(QuitButton);
    verticalLayout_4->addLayout(verticalLayout);

    stackedWidget->addWidget(mainMenu);
}

// Stacks picture, text and back button in one column; the 50 pixels of bottom margin keep the
// button off the window's lower edge.
void MolboxGUI::setupAboutUs()
{
    AboutUs = new QWidget();
    AboutUs->setObjectName("AboutUs");
    horizontalLayout_3 = new QHBoxLayout(AboutUs);
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    verticalLayout_5 = new QVBoxLayout();
    verticalLayout_5->setObjectName("verticalLayout_5");
    verticalLayout_5->setContentsMargins(0, 0, 0, 50);

    label_3 = makePicture(AboutUs, "label_3", "About.jpg");
    label_3->setFixedSize(ABOUT_PICTURE_WIDTH, ABOUT_PICTURE_HEIGHT);
    label_3->setAlignment(Qt::AlignCenter);
    textBrowser_3 = makeBrowser(AboutUs, "textBrowser_3", ABOUT_HTML);
    textBrowser_3->setFont(pointFont(ABOUT_POINT_SIZE));
    textBrowser_3->setMaximumWidth(ABOUT_PICTURE_WIDTH);
    BackFromAbout = makeButton(AboutUs, "BackFromAbout", BUTTON_BACK);
    BackFromAbout->setMinimumHeight(BUTTON_HEIGHT);

    verticalLayout_5->addWidget(label_3);
    verticalLayout_5->addWidget(textBrowser_3);
    verticalLayout_5->addWidget(BackFromAbout);
    horizontalLayout_3->addLayout(verticalLayout_5);

    stackedWidget->addWidget(AboutUs);
}

// Puts the fixed 800-pixel column between two empty browsers that share the remaining width
// equally and so keep it centred. On a page 1600 wide, each side gets about 400, less the spacing.
void MolboxGUI::setupTheoryInfo()
{
    TheoryInfo = new QWidget();
    TheoryInfo->setObjectName("TheoryInfo");
    horizontalLayout_6 = new QHBoxLayout(TheoryInfo);
    horizontalLayout_6->setObjectName("horizontalLayout_6");

    textBrowser_7 = makeBrowser(TheoryInfo, "textBrowser_7", EMPTY_HTML);
    verticalLayout_8 = new QVBoxLayout();
    verticalLayout_8->setObjectName("verticalLayout_8");
    textBrowser_6 = makeBrowser(TheoryInfo, "textBrowser_6", THEORY_HTML);
    textBrowser_6->setFixedWidth(THEORY_BROWSER_WIDTH);
    textBrowser_6->setMinimumHeight(THEORY_BROWSER_MIN_HEIGHT);
    BackFromTheory = makeButton(TheoryInfo, "BackFromTheory", BUTTON_BACK);
    BackFromTheory->setFixedSize(THEORY_BROWSER_WIDTH, BUTTON_HEIGHT);
    verticalLayout_8->addWidget(textBrowser_6);
    verticalLayout_8->addWidget(BackFromTheory);
    textBrowser_8 = makeBrowser(TheoryInfo, "textBrowser_8", EMPTY_HTML);

    horizontalLayout_6->addWidget(textBrowser_7);
    horizontalLayout_6->addLayout(verticalLayout_8);
    horizontalLayout_6->addWidget(textBrowser_8);

    stackedWidget->addWidget(TheoryInfo);
}

// Puts the whole parameter panel on a child widget at the page's top left corner: buttons on the
// left, modes and parameter rows on the right. The panel and verticalLayout_6 must exist before
// setupModeChoice and setupParameterRows, which add to them.
void MolboxGUI::setupAnimations()
{
    Animations = new QWidget();
    Animations->setObjectName("Animations");
    widget = new QWidget(Animations);
    widget->setObjectName("widget");
    widget->move(0, 0);
    horizontalLayout_5 = new QHBoxLayout(widget);
    horizontalLayout_5->setObjectName("horizontalLayout_5");
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    // The page has no layout: the panel takes exactly the size its layout asks for.
    horizontalLayout_5->setSizeConstraint(QLayout::SetFixedSize);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSizeConstraint(QLayout::SetMaximumSize);
    LaunchAnimaton = makeButton(widget, "LaunchAnimaton", "Запуск");
    LaunchAnimaton->setFixedSize(PAGE_BUTTON_WIDTH, BUTTON_HEIGHT);
    BackFromAnimation = makeButton(widget, "BackFromAnimation", BUTTON_BACK);
    BackFromAnimation->setFixedSize(PAGE_BUTTON_WIDTH, BUTTON_HEIGHT);
    verticalLayout_2->addWidget(LaunchAnimaton);
    verticalLayout_2->addWidget(BackFromAnimation);
    horizontalLayout_5->addLayout(verticalLayout_2);

    horizontalSpacer_4 = ::horizontalSpacer();
    horizontalLayout_5->addItem(horizontalSpacer_4);

    verticalLayout_6 = new QVBoxLayout();
    verticalLayout_6->setObjectName("verticalLayout_6");
    verticalLayout_6->setSizeConstraint(QLayout::SetMaximumSize);
    // Two expanding spacers above the mode row take a double share of spare height compared with
    // the single one above each parameter row.
    verticalSpacer_2 = ::verticalSpacer();
    verticalSpacer_3 = ::verticalSpacer();
    verticalLayout_6->addItem(verticalSpacer_2);
    verticalLayout_6->addItem(verticalSpacer_3);
    setupModeChoice();
    setupParameterRows();
    horizontalLayout_5->addLayout(verticalLayout_6);

    stackedWidget->addWidget(Animations);
}

// Joins the three radio buttons in an exclusive group, so checking one clears the others. None is
// checked here; until something checks one, CheckedDemonstration returns null.
void MolboxGUI::setupModeChoice()
{
    ChooseAnimationLine = makeRowLayout("ChooseAnimationLine", 0);
    SelectedAnimation1 = new QRadioButton(widget);
    SelectedAnimation2 = new QRadioButton(widget);
    SelectedAnimation3 = new QRadioButton(widget);
    SelectAnimationType = new QButtonGroup(widget);
    SelectAnimationType->setObjectName("SelectAnimationType");
    SelectAnimationType->setExclusive(true);

    // Keeps each button beside its name and caption, so the loop can treat all three alike; the
    // order here is also their order from left to right.
    const struct { QRadioButton *button; const char *name; const char *text; } modes[] = {
        {SelectedAnimation1, "SelectedAnimation1", "Распад атомов"},
        {SelectedAnimation2, "SelectedAnimation2", "Телеграфный сигнал"},
        {SelectedAnimation3, "SelectedAnimation3", "Пуассоновский процесс"},
    };
    for (const auto &mode : modes) {
        mode.button->setObjectName(mode.name);
        mode.button->setFont(pointFont(BUTTON_POINT_SIZE));
        mode.button->setText(QString::fromUtf8(mode.text));
        SelectAnimationType->addButton(mode.button);
        ChooseAnimationLine->addWidget(mode.button);
    }
    verticalLayout_6->addLayout(ChooseAnimationLine);
}

// Adds the rows from top to bottom and fills the members passed by reference. The strings follow
// the field order of RowNames; they all have one type, so a swapped pair compiles and shows up
// only as a wrong caption or an unconnected slot.
void MolboxGUI::setupParameterRows()
{
    ParticlesCountLine = addParameterRow(
        verticalSpacer_4,
        {"ParticlesCountLine", "ParticleCountLabelLeft", "Количество частиц",
         "ParticleCountSlider", "ParticleCountLabelRight", "ParticleCountDisplay"},
        ParticleCountLabelLeft, ParticleCountSlider, ParticleCountLabelRight,
        ParticleCountDisplay);
    ParticleRadiusLine = addParameterRow(
        verticalSpacer_5,
        {"ParticleRadiusLine", "ParticleRadiusLabelLeft", "Радиус частиц",
         "ParticleRadiusSlider", "ParticleRadiusLabelRightParticleRadius",
         "ParticleRadiusDisplay"},
        ParticleRadiusLabelLeft, ParticleRadiusSlider, ParticleRadiusLabelRightParticleRadius,
        ParticleRadiusDisplay);
    ParticleMaxVelocityLine = addParameterRow(
        verticalSpacer_6,
        {"ParticleMaxVelocityLine", "ParticleMaxVelocityLabelLeft",
         "Максимальная начальная скорость", "ParticleMaxVelocitySlider",
         "ParticleMaxVelocityLabelRight", "ParticleMaxVelocityDisplay"},
        ParticleMaxVelocityLabelLeft, ParticleMaxVelocitySlider, ParticleMaxVelocityLabelRight,
        ParticleMaxVelocityDisplay);
    // Only the layout has a numbered name here; the slider's name is what ties this row to
    // on_SmallVolumeSlider_valueChanged.
    horizontalLayout_8 = addParameterRow(
        verticalSpacer_7,
        {"horizontalLayout_8", "SmallVolumeLabelLeft", "Размер малого объема",
         "SmallVolumeSlider", "SmallVolumeLabelRight", "SmallVolumeDisplay"},
        SmallVolumeLabelLeft, SmallVolumeSlider, SmallVolumeLabelRight, SmallVolumeDisplay);
    HoleSizeLine = addParameterRow(
        verticalSpacer_8,
        {"HoleSizeLine", "HoleSizeLabelLeft", "Диаметр отверстия", "HoleSizeSlider",
         "HoleSizeLabelRight", "HoleSizeDisplay"},
        HoleSizeLabelLeft, HoleSizeSlider, HoleSizeLabelRight, HoleSizeDisplay);
}

// A spacer, then the row: left label, slider, right label "Введено:", display.
QHBoxLayout *MolboxGUI::addParameterRow(QSpacerItem *&spacerAbove, const RowNames &names,
                                        QLabel *&left, QSlider *&slider, QLabel *&right,
                                        QLCDNumber *&display)
{
    // Written through the reference, so the caller's member points at the new spacer; the same
    // holds for the four widgets below.
    spacerAbove = ::verticalSpacer();
    verticalLayout_6->addItem(spacerAbove);

    QHBoxLayout *row = makeRowLayout(names.row, ROW_MARGIN);
    left = makeLabel(widget, names.left, names.leftText);
    slider = makeSlider(widget, names.slider);
    right = makeLabel(widget, names.right, "Введено:");
    display = makeDisplay(widget, names.display);
    // The widgets are already children of the panel; the row only decides their order and share of
    // the width.
    row->addWidget(left);
    row->addWidget(slider);
    row->addWidget(right);
    row->addWidget(display);
    verticalLayout_6->addLayout(row);
    return row;
}

} // namespace Ui
