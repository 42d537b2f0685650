#pragma once
// The parameter panel of the demonstration page: the current gas parameters,
// the mapping between slider positions and values in each mode, the defaults
// of each mode (all from the demonstration table), and the rule that decides whether the particles fit into the
// small volume on this screen.

#include "Demonstration.h"

class QRadioButton;

namespace Ui {
class MolboxGUI;
}

// Current values sent to the simulation program on launch.
extern int PARTICLE_COUNT;         // number of particles
extern double PARTICLE_RADIUS;     // particle radius, pixels
extern double PARTICLE_VELOCITY;   // modes 1 and 3: bound of the initial velocity
                                   // components; mode 2: the particle's speed; pixels/frame
extern double VOLUME_SIZE;         // side of the small volume, fraction of the vessel's height
extern double HOLE_SIZE;           // width of the hole, fraction of the vessel's height

// Parameter codes used to look up a range.
const char CODE_COUNT = 'c';
const char CODE_RADIUS = 'r';
const char CODE_SPEED = 's';
const char CODE_VOLUME = 'v';
const char CODE_HOLE = 'h';

// Nearest slider position to `need` (halves away from zero).
int doubleSliderToInt(double need, double min_desired, double max_desired, int count);

// Value that slider position `value` stands for.
double intSliderToDouble(int value, double min_desired, double max_desired, int count);

// The radio buttons of the demonstrations, named SelectedAnimation and the
// demonstration's number. The form has those of the table's first three
// rows, each with its slot; the others are made from the table, in its
// order, alternately in the two columns of mode buttons.
bool HasFormButton(const Demonstration &demonstration);
// Makes the buttons the form has none for (once, after setupUi).
void AddDemonstrationButtons(Ui::MolboxGUI *ui);
// The button of a demonstration of the table, made if it is not there yet.
QRadioButton *DemonstrationButton(Ui::MolboxGUI *ui, const Demonstration &demonstration);

// The demonstration whose radio button is checked, or nullptr.
const Demonstration *CheckedDemonstration(Ui::MolboxGUI *ui);

// The current value of a parameter, as it is sent on launch.
double CurrentValue(Parameter parameter);

// Range of parameter `type` in the checked mode; where the mode takes no
// value for it (or none is checked), the range of the first demonstration
// that takes one.
SliderRange GetActualRange(Ui::MolboxGUI *ui, char type);

// Gives the sliders of the checked mode's parameters their ranges of positions.
void SetSliderRanges(Ui::MolboxGUI *ui);

// Moves the sliders of the checked mode to the mode's default values.
void MakeDefaultParamValues(Ui::MolboxGUI *ui);

// Recomputes all five current values and displays from the slider positions.
void InitAllDisplays(Ui::MolboxGUI *ui);

// Where the checked demonstration's discs do not fit on this screen at the
// radius its slider shows (DiscsFit), moves the slider down to the largest
// radius of its grid at which they do (its least where none does): chosen
// after the defaults, that is this screen's default, which launches without
// a correction. The current values must be those of the sliders.
void FitRadiusToScreen(Ui::MolboxGUI *ui);

// A hidden row, or a hidden display, keeps its place: choosing a
// demonstration moves none of the buttons, labels and sliders that stay.
void KeepRowPlaces(Ui::MolboxGUI *ui);

// Shows the rows of the parameters `demonstration` takes, with their
// displays, and hides the others.
void RadioButtonAnimationParamSelector(Ui::MolboxGUI *ui, const Demonstration &demonstration);

// True when PARTICLE_COUNT discs of radius R fit into three quarters of the
// small volume of side V (fraction of the height the vessel is drawn for on
// the primary screen, VesselHeight.h).
bool isAcceptableRanges(double R, double V);

// True when the discs fit on this screen as the demonstration's fit check
// asks: into the small volume (isAcceptableRanges), or into the whole
// vessel, apart (VesselFill.h); always without a fit check.
bool DiscsFit(const Demonstration &demonstration);

// The largest radius on the demonstration's radius slider at which
// PARTICLE_COUNT discs start apart in its whole vessel on this screen (the
// slider's least where none does).
double StartingRadiusOnGrid(const Demonstration &demonstration);

// True when PARTICLE_RADIUS discs leave through a hole of HOLE_SIZE in the
// demonstration's vessel on this screen (VesselHole.h); always where the
// demonstration takes no hole of the vessel.
bool HoleLetsDiscsThrough(const Demonstration &demonstration);

// The least position of the demonstration's hole slider whose hole lets
// PARTICLE_RADIUS discs through on this screen.
int LeastPassingHolePosition(const Demonstration &demonstration);

// Largest radius that fills a fifth of that area; R is not used.
double getAcceptableRadius(Ui::MolboxGUI *ui, double R, double V);
