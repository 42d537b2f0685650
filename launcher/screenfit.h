#pragma once
// Fitting the launcher's pages into the window on any screen from 1024 x 600
// up. Every page keeps the sizes that the form and the screen width give it
// where the window has room. Where it has not, the gaps give way first (the
// spacers, the free space below the picture of the authors), then the fixed
// heights (the picture, the theory image's least height, the margins of the
// parameter rows), so that every control, text and button stays whole. The
// texts of the mode buttons are never cut: a button is widened to its text,
// and the launch and back buttons beside the panel give up width for it.

class QSize;

namespace Ui {
class MolboxGUI;
}

// Width to height ratio of the picture on the about page.
const float PHOTO_SCALE = 1.817f;

// Width of the menu, the pages and the parameter rows: 0.6 of the primary
// screen's width.
int ContentWidth();

// Mode buttons at least as wide as their texts.
void WidenModeButtonsToTexts(Ui::MolboxGUI *ui);

// The displays beside the sliders, all of one height: their digits as tall
// as 1.6 capitals of the labels beside them, or taller, to be read from
// the back of a classroom.
void SizeDisplaysToLabels(Ui::MolboxGUI *ui);

// The about page: the picture, the text and the back button in `pageHeight`.
void FitAboutPage(Ui::MolboxGUI *ui, int pageHeight);

// The theory page: the theory image and the back button in `pageHeight`.
void FitTheoryPage(Ui::MolboxGUI *ui, int pageHeight);

// The theory page's pictures no wider than its text's width, so that no
// horizontal scroll bar appears: drawn at their own width where that fits,
// scaled down, keeping their shape, where it does not. Again whenever the
// page's width or its text changes.
void FitTheoryPictures(Ui::MolboxGUI *ui);

// The demonstration page: the parameter panel, sized by its layout, within
// the page; the spacers give way first, then the rows' margins.
void FitParameterPanel(Ui::MolboxGUI *ui, const QSize &page);
