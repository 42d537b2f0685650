#pragma once
// The launcher window: a header with the logos above four pages — main menu,
// about the authors, theory, and the demonstration page with its parameter
// panel and launch button.

#include "Demonstration.h"

#include <QMainWindow>

namespace Ui {
class MolboxGUI;
}

class MolboxGUI : public QMainWindow
{
    Q_OBJECT

public:
    explicit MolboxGUI(QWidget *parent = nullptr);
    ~MolboxGUI() override;

private slots:
    // Page navigation.
    void on_AnimationMenu_clicked();
    void on_Theory_clicked();
    void on_AboutButton_clicked();
    void on_QuitButton_clicked();
    void on_BackFromAbout_clicked();
    void on_BackFromTheory_clicked();
    void on_BackFromAnimation_clicked();

    // Parameter panel.
    void on_SelectedAnimation1_clicked();
    void on_SelectedAnimation2_clicked();
    void on_SelectedAnimation3_clicked();
    void on_ParticleCountSlider_valueChanged(int value);
    void on_ParticleRadiusSlider_valueChanged(int value);
    void on_ParticleMaxVelocitySlider_valueChanged(int value);
    void on_SmallVolumeSlider_valueChanged(int value);
    void on_HoleSizeSlider_valueChanged(int value);

    // Launch.
    void on_LaunchAnimaton_clicked();

    // Language of the launcher and the demonstrations, at once and from now on.
    void on_RussianLanguage_clicked();
    void on_EnglishLanguage_clicked();

protected:
    // Shows the texts anew in the language now in use.
    void changeEvent(QEvent *event) override;

    // Fits the pages into the window when it is resized, the theory's
    // pictures into the theory page's width, and the parameter panel when
    // its rows change.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void removeFrames();
    void hideDisplays();
    void alignLayouts();
    void sizeToScreen();
    int headerHeight() const;
    void fitPages(int pageHeight);
    void applyStyleSheets();
    void chooseDemonstration(int number);
    void launch(const Demonstration &demonstration);
    void nameDemonstrations();
    void showAboutPicture();
    void chooseLanguage(const QString &language);
    void retranslate();
    QString language() const;

    Ui::MolboxGUI *ui;
};

// Shows the window full screen on the primary screen in the launcher's
// colours, as the launcher starts.
void ShowFullScreen(MolboxGUI &window);
