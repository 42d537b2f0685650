#include "molboxgui.h"

#include "DemonstrationTable.h"
#include "language.h"
#include "launch.h"
#include "startedrun.h"
#include "ui_molboxgui.h"
#include "parameterpanel.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPixmap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Pages of the stacked widget.
const int PAGE_MAIN_MENU = 0;
const int PAGE_ABOUT = 1;
const int PAGE_THEORY = 2;
const int PAGE_ANIMATIONS = 3;

const char *const BUTTON_STYLE =
    "QPushButton{border:2px solid #6fa0a3; border-radius: 10px; background:#7cc0d6}"
    "QPushButton:hover{background:#639bad}";
// The about page's picture: the decay demonstration as the class sees it, in
// the launcher's language.
const char *const ABOUT_PICTURE_RUSSIAN = "About.jpg";
const char *const ABOUT_PICTURE_ENGLISH = "About_en.jpg";

const char *const PICTURE_STYLE = "border: 1px solid #6fa0a3; border-radius:5px;";
const char *const LANGUAGE_BUTTON_STYLE =
    "QPushButton{border:2px solid #6fa0a3; border-radius: 8px; background:#add8e6;"
    " padding: 4px 12px}"
    "QPushButton:checked{background:#7cc0d6}QPushButton:hover{background:#639bad}";

} // namespace

MolboxGUI::MolboxGUI(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MolboxGUI)
{
    ui->setupUi(this);
    // Every message box of the launcher in the launcher's type size, that
    // of its labels: the toolkit's default, two thirds of it, is too small
    // to be read across a classroom.
    QApplication::setFont(ui->ParticleCountLabelLeft->font(), "QMessageBox");
    AddDemonstrationButtons(ui);
    // The buttons made from the table choose their demonstration as the
    // form's buttons do through their slots.
    for (const Demonstration &d : demonstrations)
        if (!HasFormButton(d))
            connect(DemonstrationButton(ui, d), &QAbstractButton::clicked, this,
                    [this, number = d.number] { chooseDemonstration(number); });
    // Where Qt reads no SVG (the Windows build has no Qt SVG), the logo
    // comes from its PNG copy beside it.
    if (ui->label->pixmap().isNull())
        ui->label->setPixmap(QPixmap(QStringLiteral("tesk_logo.png")));
    const QString saved = SavedLanguage();
    ui->EnglishLanguage->setChecked(saved == LANGUAGE_ENGLISH);
    UseLanguage(saved);
    ui->retranslateUi(this);
    nameDemonstrations();
    showAboutPicture();
    removeFrames();
    KeepRowPlaces(ui);
    hideDisplays();
    alignLayouts();
    ui->textBrowser_6->verticalScrollBar()->setValue(
        ui->textBrowser_6->verticalScrollBar()->maximum());
    sizeToScreen();
    applyStyleSheets();

    // The pages fit into the room the window gives them: first the room of
    // a window filling the screen, then whatever room it has.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    fitPages(screen.height() - headerHeight());
    for (QWidget *watched : QList<QWidget *>{ui->stackedWidget, ui->Animations, ui->widget,
                                             ui->textBrowser_6->viewport()})
        watched->installEventFilter(this);
    resize(size().boundedTo(screen));
}

int MolboxGUI::headerHeight() const
{
    const QMargins margins = ui->verticalLayout_3->contentsMargins();
    return margins.top() + margins.bottom() + ui->horizontalLayout_2->sizeHint().height() +
           ui->verticalLayout_3->spacing();
}

void MolboxGUI::fitPages(int pageHeight)
{
    FitAboutPage(ui, pageHeight);
    FitTheoryPage(ui, pageHeight);
    FitTheoryPictures(ui);
}

void ShowFullScreen(MolboxGUI &window)
{
    // Without a window manager (a bare X server) full screen is only a
    // request; the primary screen's geometry makes it so everywhere.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    window.setStyleSheet("background-color: #add8e6");
}

MolboxGUI::~MolboxGUI()
{
    delete ui;
}

void MolboxGUI::removeFrames()
{
    const QList<QFrame *> frames = {
        ui->textBrowser, ui->textBrowser_2, ui->textBrowser_3, ui->textBrowser_6,
        ui->textBrowser_7, ui->textBrowser_8, ui->ParticleCountDisplay,
        ui->ParticleRadiusDisplay, ui->ParticleMaxVelocityDisplay, ui->SmallVolumeDisplay,
        ui->HoleSizeDisplay};
    for (QFrame *frame : frames)
        frame->setFrameStyle(QFrame::NoFrame);
}

void MolboxGUI::hideDisplays()
{
    ui->ParticleCountDisplay->hide();
    ui->ParticleRadiusDisplay->hide();
    ui->ParticleMaxVelocityDisplay->hide();
    ui->SmallVolumeDisplay->hide();
    ui->HoleSizeDisplay->hide();
}

void MolboxGUI::alignLayouts()
{
    ui->verticalLayout_4->setAlignment(ui->verticalLayout, Qt::AlignCenter);
    ui->verticalLayout->setAlignment(ui->LanguageLine, Qt::AlignRight);
    ui->textBrowser_2->setAlignment(Qt::AlignCenter);
    ui->horizontalLayout_6->setAlignment(ui->verticalLayout_8, Qt::AlignCenter);
    ui->textBrowser_6->setAlignment(Qt::AlignCenter);
    ui->horizontalLayout_5->setAlignment(ui->verticalLayout_6, Qt::AlignCenter);
}

void MolboxGUI::sizeToScreen()
{
    const int new_width = ContentWidth();

    const QList<QWidget *> fullWidth = {
        ui->textBrowser_2, ui->AboutButton, ui->Theory, ui->QuitButton, ui->AnimationMenu,
        ui->label_3, ui->textBrowser_3, ui->BackFromAbout, ui->textBrowser_6,
        ui->BackFromTheory};
    for (QWidget *w : fullWidth)
        w->setFixedWidth(new_width);
    ui->label_3->setFixedHeight(static_cast<int>(new_width / PHOTO_SCALE));

    const QList<QWidget *> thirdWidth = {
        ui->ParticleCountLabelLeft, ui->ParticleRadiusLabelLeft,
        ui->ParticleMaxVelocityLabelLeft, ui->SmallVolumeLabelLeft, ui->HoleSizeLabelLeft};
    for (QWidget *w : thirdWidth)
        w->setFixedWidth(new_width / 3);
    // The demonstrations' buttons stand in two columns that share the row's
    // width, as the rows below them do.
    for (const Demonstration &d : demonstrations)
        DemonstrationButton(ui, d)->setFixedWidth(new_width / 2);
    WidenModeButtonsToTexts(ui);
    SizeDisplaysToLabels(ui);

    const QList<QWidget *> twoNinthsWidth = {
        ui->ParticleCountSlider, ui->ParticleCountDisplay, ui->ParticleCountLabelRight,
        ui->ParticleRadiusSlider, ui->ParticleRadiusDisplay,
        ui->ParticleRadiusLabelRightParticleRadius, ui->ParticleMaxVelocitySlider,
        ui->ParticleMaxVelocityDisplay, ui->ParticleMaxVelocityLabelRight,
        ui->SmallVolumeSlider, ui->SmallVolumeDisplay, ui->SmallVolumeLabelRight,
        ui->HoleSizeSlider, ui->HoleSizeDisplay, ui->HoleSizeLabelRight};
    for (QWidget *w : twoNinthsWidth)
        w->setFixedWidth((2 * new_width) / 9);

    ui->BackFromAnimation->setFixedWidth(new_width / 2);
    ui->LaunchAnimaton->setFixedWidth(new_width / 2);

    ui->horizontalLayout_5->setAlignment(ui->verticalLayout_6, Qt::AlignHCenter);
    const QList<QLayout *> rows = {
        ui->ChooseAnimationLine, ui->ParticlesCountLine, ui->ParticleMaxVelocityLine,
        ui->ParticleRadiusLine, ui->horizontalLayout_8, ui->HoleSizeLine};
    for (QLayout *row : rows)
        ui->verticalLayout_6->setAlignment(row, Qt::AlignHCenter);
}

bool MolboxGUI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == ui->stackedWidget)
        fitPages(ui->stackedWidget->contentsRect().height());
    else if (event->type() == QEvent::Resize && watched == ui->textBrowser_6->viewport())
        FitTheoryPictures(ui);
    else if (watched == ui->Animations || watched == ui->widget) {
        // The page's size counts once it is shown; the panel's rows change
        // when a mode shows or hides them.
        const bool pageChanged = watched == ui->Animations &&
                                 (event->type() == QEvent::Resize || event->type() == QEvent::Show);
        const bool rowsChanged = watched == ui->widget && event->type() == QEvent::LayoutRequest;
        if ((pageChanged || rowsChanged) && ui->Animations->isVisible())
            FitParameterPanel(ui, ui->Animations->size());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MolboxGUI::applyStyleSheets()
{
    ui->label_3->setStyleSheet(PICTURE_STYLE);
    const QList<QPushButton *> buttons = {
        ui->AboutButton, ui->QuitButton, ui->AnimationMenu, ui->Theory,
        ui->BackFromAbout, ui->BackFromAnimation, ui->LaunchAnimaton, ui->BackFromTheory};
    for (QPushButton *button : buttons)
        button->setStyleSheet(BUTTON_STYLE);
    for (QPushButton *button : {ui->RussianLanguage, ui->EnglishLanguage})
        button->setStyleSheet(LANGUAGE_BUTTON_STYLE);
}

void MolboxGUI::on_AnimationMenu_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_ANIMATIONS);
}

// The theory page opens at its top, also after a switch of language, which
// puts the other language's page in the place the reader had scrolled to.
void MolboxGUI::on_Theory_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_THEORY);
    ui->textBrowser_6->verticalScrollBar()->setValue(0);
}

void MolboxGUI::on_AboutButton_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_ABOUT);
}

void MolboxGUI::on_QuitButton_clicked()
{
    QMessageBox question(QMessageBox::Question, tr("Выход"),
                         tr("Вы уверены, что хотите закрыть программу?"),
                         QMessageBox::Yes | QMessageBox::No, nullptr,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    question.button(QMessageBox::Yes)->setText(tr("Да"));
    question.button(QMessageBox::No)->setText(tr("Отмена"));
    if (question.exec() == QMessageBox::Yes)
        QApplication::quit();
}

void MolboxGUI::on_BackFromAbout_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_MAIN_MENU);
}

void MolboxGUI::on_BackFromTheory_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_MAIN_MENU);
}

void MolboxGUI::on_BackFromAnimation_clicked()
{
    ui->stackedWidget->setCurrentIndex(PAGE_MAIN_MENU);
}

// The sliders of the demonstration's parameters take their ranges and
// defaults, the radius lowered to one that fits on this screen; the rows of
// the others are hidden.
void MolboxGUI::chooseDemonstration(int number)
{
    SetSliderRanges(ui);
    MakeDefaultParamValues(ui);
    InitAllDisplays(ui);
    FitRadiusToScreen(ui);
    RadioButtonAnimationParamSelector(ui, demonstration(number));
}

void MolboxGUI::on_SelectedAnimation1_clicked()
{
    chooseDemonstration(1);
}

void MolboxGUI::on_SelectedAnimation2_clicked()
{
    chooseDemonstration(2);
}

void MolboxGUI::on_SelectedAnimation3_clicked()
{
    chooseDemonstration(3);
}

void MolboxGUI::on_ParticleCountSlider_valueChanged(int value)
{
    // The count has the same range in every mode.
    const SliderRange range = GetActualRange(ui, CODE_COUNT);
    const double x = intSliderToDouble(value, range.min, range.max, range.count);
    PARTICLE_COUNT = static_cast<int>(x);
    ui->ParticleCountDisplay->display(x);
}

void MolboxGUI::on_ParticleRadiusSlider_valueChanged(int value)
{
    const SliderRange range = GetActualRange(ui, CODE_RADIUS);
    const double x = intSliderToDouble(value, range.min, range.max, range.count);
    PARTICLE_RADIUS = x;
    ui->ParticleRadiusDisplay->display(x);
    // A trace line the launcher promises on its debug output; keep its words.
    qDebug() << "Here is value " << value << " returned " << x << "Default lues are "
             << range.min << " " << range.max << " " << range.count;
}

void MolboxGUI::on_ParticleMaxVelocitySlider_valueChanged(int value)
{
    const SliderRange range = GetActualRange(ui, CODE_SPEED);
    PARTICLE_VELOCITY = intSliderToDouble(value, range.min, range.max, range.count);
    ui->ParticleMaxVelocityDisplay->display(PARTICLE_VELOCITY);
}

void MolboxGUI::on_SmallVolumeSlider_valueChanged(int value)
{
    const SliderRange range = GetActualRange(ui, CODE_VOLUME);
    VOLUME_SIZE = intSliderToDouble(value, range.min, range.max, range.count);
    ui->SmallVolumeDisplay->display(VOLUME_SIZE);
}

void MolboxGUI::on_HoleSizeSlider_valueChanged(int value)
{
    const SliderRange range = GetActualRange(ui, CODE_HOLE);
    HOLE_SIZE = intSliderToDouble(value, range.min, range.max, range.count);
    ui->HoleSizeDisplay->display(HOLE_SIZE);
}

void MolboxGUI::launch(const Demonstration &demonstration)
{
    if (!DiscsFit(demonstration))
        CorrectRadius(ui, demonstration);
    // After the radius, which may have come down: the hole for the discs launched.
    if (!HoleLetsDiscsThrough(demonstration))
        WidenHole(ui, demonstration);
    StartSimulation(SimulationArguments(demonstration), language());
}

void MolboxGUI::on_LaunchAnimaton_clicked()
{
    // One demonstration at a time: a second one in this folder would mix
    // its statistics into the first one's. One whose window has just closed
    // is waited for; a press while the last one is starting (a double click)
    // asks for nothing. The box saying that one runs goes once it has ended,
    // also when the teacher closes it while the box is up.
    if (StartingDemonstration())
        return;
    if (!FolderFreeForDemonstration())
        ShowWarning("demonstrationRunning", tr("Запуск демонстрации"),
                    tr("Демонстрация уже запущена. Закройте её окно, чтобы начать новую."),
                    DemonstrationsEnded);
    else if (const Demonstration *checked = CheckedDemonstration(ui))
        launch(*checked);
    else
        ShowWarning("animationAsk", tr("Выбор анимации"), tr("Вы не выбрали режим"));
}

void MolboxGUI::on_RussianLanguage_clicked()
{
    chooseLanguage(LANGUAGE_RUSSIAN);
}

void MolboxGUI::on_EnglishLanguage_clicked()
{
    chooseLanguage(LANGUAGE_ENGLISH);
}

void MolboxGUI::chooseLanguage(const QString &language)
{
    SaveLanguage(language);
    UseLanguage(language);
}

// The demonstrations' radio buttons show their names from the table.
void MolboxGUI::nameDemonstrations()
{
    const bool english = language() == LANGUAGE_ENGLISH;
    for (const Demonstration &d : demonstrations)
        DemonstrationButton(ui, d)->setText(QString::fromUtf8(english ? d.name.english
                                                                      : d.name.russian));
}

void MolboxGUI::showAboutPicture()
{
    const bool english = language() == LANGUAGE_ENGLISH;
    ui->label_3->setPixmap(QPixmap(english ? ABOUT_PICTURE_ENGLISH : ABOUT_PICTURE_RUSSIAN));
}

QString MolboxGUI::language() const
{
    return ui->EnglishLanguage->isChecked() ? LANGUAGE_ENGLISH : LANGUAGE_RUSSIAN;
}

void MolboxGUI::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// The form's texts anew, and what depends on them: the alignment of the
// browsers' paragraphs, the widths of the mode buttons, the pages' fit.
void MolboxGUI::retranslate()
{
    ui->retranslateUi(this);
    nameDemonstrations();
    showAboutPicture();
    alignLayouts();
    sizeToScreen();
    fitPages(ui->stackedWidget->contentsRect().height());
    if (ui->Animations->isVisible())
        FitParameterPanel(ui, ui->Animations->size());
}
