#pragma once
// The form of the launcher window: every widget and layout of the four pages,
// one pointer per object name. The widgets are owned by the window's
// parent/child tree; this class only points at them.

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLCDNumber;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpacerItem;
class QStackedWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

namespace Ui {

// Object names and the left text of one parameter row.
struct RowNames
{
    const char *row;
    const char *left;
    const char *leftText;
    const char *slider;
    const char *right;
    const char *display;
};

class MolboxGUI
{
public:
    // Header row and page stack.
    QWidget *MainWindow;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout_2;
    QHBoxLayout *horizontalLayout;
    QLabel *label;
    QLabel *label_2;
    QSpacerItem *horizontalSpacer;
    QTextBrowser *textBrowser;
    QStackedWidget *stackedWidget;

    // Page 0: main menu.
    QWidget *mainMenu;
    QVBoxLayout *verticalLayout_4;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout;
    QTextBrowser *textBrowser_2;
    QPushButton *AnimationMenu;
    QPushButton *Theory;
    QPushButton *AboutButton;
    QPushButton *QuitButton;

    // Page 1: about the authors.
    QWidget *AboutUs;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_5;
    QLabel *label_3;
    QTextBrowser *textBrowser_3;
    QPushButton *BackFromAbout;

    // Page 2: theory.
    QWidget *TheoryInfo;
    QHBoxLayout *horizontalLayout_6;
    QTextBrowser *textBrowser_7;
    QVBoxLayout *verticalLayout_8;
    QTextBrowser *textBrowser_6;
    QPushButton *BackFromTheory;
    QTextBrowser *textBrowser_8;

    // Page 3: demonstrations.
    QWidget *Animations;
    QWidget *widget;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_2;
    QPushButton *LaunchAnimaton;
    QPushButton *BackFromAnimation;
    QSpacerItem *horizontalSpacer_4;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    QHBoxLayout *ChooseAnimationLine;
    QRadioButton *SelectedAnimation1;
    QRadioButton *SelectedAnimation2;
    QRadioButton *SelectedAnimation3;
    QButtonGroup *SelectAnimationType;
    QSpacerItem *verticalSpacer_4;
    QHBoxLayout *ParticlesCountLine;
    QLabel *ParticleCountLabelLeft;
    QSlider *ParticleCountSlider;
    QLabel *ParticleCountLabelRight;
    QLCDNumber *ParticleCountDisplay;
    QSpacerItem *verticalSpacer_5;
    QHBoxLayout *ParticleRadiusLine;
    QLabel *ParticleRadiusLabelLeft;
    QSlider *ParticleRadiusSlider;
    QLabel *ParticleRadiusLabelRightParticleRadius;
    QLCDNumber *ParticleRadiusDisplay;
    QSpacerItem *verticalSpacer_6;
    QHBoxLayout *ParticleMaxVelocityLine;
    QLabel *ParticleMaxVelocityLabelLeft;
    QSlider *ParticleMaxVelocitySlider;
    QLabel *ParticleMaxVelocityLabelRight;
    QLCDNumber *ParticleMaxVelocityDisplay;
    QSpacerItem *verticalSpacer_7;
    QHBoxLayout *horizontalLayout_8;
    QLabel *SmallVolumeLabelLeft;
    QSlider *SmallVolumeSlider;
    QLabel *SmallVolumeLabelRight;
    QLCDNumber *SmallVolumeDisplay;
    QSpacerItem *verticalSpacer_8;
    QHBoxLayout *HoleSizeLine;
    QLabel *HoleSizeLabelLeft;
    QSlider *HoleSizeSlider;
    QLabel *HoleSizeLabelRight;
    QLCDNumber *HoleSizeDisplay;

    // Builds the whole form on the window, sets texts and the page order, and
    // connects the window's on_<object>_<signal> slots by object name.
    void setupUi(QMainWindow *window);

private:
    void setupHeader();
    void setupMainMenu();
    void setupAboutUs();
    void setupTheoryInfo();
    void setupAnimations();
    void setupModeChoice();
    void setupParameterRows();
    QHBoxLayout *addParameterRow(QSpacerItem *&spacerAbove, const RowNames &names,
                                 QLabel *&left, QSlider *&slider, QLabel *&right,
                                 QLCDNumber *&display);
};

} // namespace Ui
