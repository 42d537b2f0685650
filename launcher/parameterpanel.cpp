/*
 * Turns slider positions into physical parameters and back, and checks that the chosen discs and
 * hole fit the vessel. The demonstration table supplies each demonstration's parameters, ranges
 * and defaults; parameterRows links them to the form's widgets, and five globals hold the values
 * in force. For a newly checked demonstration, slider ranges have to be set before default
 * positions, and InitAllDisplays then copies the positions to displays and globals. The fit checks
 * read those globals, not the sliders, so they answer for the last values stored.
 */
#include "parameterpanel.h"

#include "DemonstrationTable.h"
#include "VesselFill.h"
#include "VesselHeight.h"
#include "VesselHole.h"
#include "ui_molboxgui.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSizePolicy>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Current parameter values, written by setCurrentValue and, for the radius, by FitRadiusToScreen
// as well. The radius is in pixels of the vessel as drawn; VOLUME_SIZE is a share of the vessel's
// height.
int PARTICLE_COUNT = 1;
double PARTICLE_RADIUS = 1.0;
double PARTICLE_VELOCITY = 0.1;
double VOLUME_SIZE = 0.1;
double HOLE_SIZE = 0.005;

namespace {

const SliderRange NO_RANGE = {0.0, 0.0, 0};

// Share of the small volume's square that the particles may fill, and the
// share of it that a corrected radius aims at.
const double USABLE_AREA_SHARE = 0.75;
// Dividing the usable area by 5 makes the discs cover 3.14 / 5, about 63%, of it, so a corrected
// radius passes isAcceptableRanges with room to spare.
const double CORRECTED_FILL_DIVISOR = 5.0;
const double PI_ROUGH = 3.14;

// One parameter row: its code, the parameter it sets, its slider, display
// and labels.
struct ParameterRow
{
    char code;
    Parameter parameter;
    QSlider *slider;
    QLCDNumber *display;
    QLabel *left;
    QLabel *right;
};

// The one place that links code, parameter and widgets. It is rebuilt on each call from the form's
// pointers, so the form must be set up first. A new parameter needs a row here and a case in both
// setCurrentValue and CurrentValue.
QList<ParameterRow> parameterRows(Ui::MolboxGUI *ui)
{
    return {
        {CODE_COUNT, Parameter::Count, ui->ParticleCountSlider, ui->ParticleCountDisplay,
         ui->ParticleCountLabelLeft, ui->ParticleCountLabelRight},
        {CODE_RADIUS, Parameter::Radius, ui->ParticleRadiusSlider, ui->ParticleRadiusDisplay,
         ui->ParticleRadiusLabelLeft, ui->ParticleRadiusLabelRightParticleRadius},
        {CODE_SPEED, Parameter::Speed, ui->ParticleMaxVelocitySlider,
         ui->ParticleMaxVelocityDisplay, ui->ParticleMaxVelocityLabelLeft,
         ui->ParticleMaxVelocityLabelRight},
        {CODE_VOLUME, Parameter::SmallVolume, ui->SmallVolumeSlider, ui->SmallVolumeDisplay,
         ui->SmallVolumeLabelLeft, ui->SmallVolumeLabelRight},
        {CODE_HOLE, Parameter::Hole, ui->HoleSizeSlider, ui->HoleSizeDisplay,
         ui->HoleSizeLabelLeft, ui->HoleSizeLabelRight},
    };
}

QList<QWidget *> rowWidgets(const ParameterRow &row)
{
    return {row.left, row.slider, row.right, row.display};
}

// Returns a copy because the list is a temporary; the widget pointers in it stay valid. A
// parameter without a row is undefined behaviour, not an error return.
ParameterRow rowOfParameter(Ui::MolboxGUI *ui, Parameter parameter)
{
    for (const ParameterRow &row : parameterRows(ui))
        if (row.parameter == parameter)
            return row;
    Q_UNREACHABLE();
}

void setCurrentValue(Parameter parameter, double x)
{
    switch (parameter) {
    // The cast cuts off the fraction and does not round.
    case Parameter::Count: PARTICLE_COUNT = static_cast<int>(x); break;
    case Parameter::Radius: PARTICLE_RADIUS = x; break;
    case Parameter::Speed: PARTICLE_VELOCITY = x; break;
    case Parameter::SmallVolume: VOLUME_SIZE = x; break;
    case Parameter::Hole: HOLE_SIZE = x; break;
    }
}

// The form's radio buttons stand for the table's first rows, in its order.
constexpr std::size_t FORM_BUTTON_COUNT = 3;
static_assert(demonstrationCount >= FORM_BUTTON_COUNT && demonstrations[0].number == 1 &&
                  demonstrations[1].number == 2 && demonstrations[2].number == 3,
              "the form's radio buttons SelectedAnimation1 to 3 stand for the table's first "
              "three rows, numbered 1 to 3");

// Does not check the row, which must be below FORM_BUTTON_COUNT; DemonstrationButton makes sure of
// that through HasFormButton.
QRadioButton *formButton(Ui::MolboxGUI *ui, std::size_t row)
{
    QRadioButton *const inForm[FORM_BUTTON_COUNT] = {ui->SelectedAnimation1,
                                                     ui->SelectedAnimation2,
                                                     ui->SelectedAnimation3};
    return inForm[row];
}

// Serves both to name a new button and to find it again; demonstration number 4 gives
// SelectedAnimation4.
QString buttonName(const Demonstration &demonstration)
{
    return QStringLiteral("SelectedAnimation") + QString::number(demonstration.number);
}

// A button like the form's, in the demonstrations' group, under the others
// of its column: the rows alternate between the two columns.
QRadioButton *addButton(Ui::MolboxGUI *ui, const Demonstration &demonstration)
{
    const QRadioButton *model = ui->SelectedAnimation1;
    auto *button = new QRadioButton(model->parentWidget());
    button->setObjectName(buttonName(demonstration));
    button->setFont(model->font());
    ui->SelectAnimationType->addButton(button);
    QVBoxLayout *column =
        rowOf(demonstration) % 2 == 0 ? ui->ChooseAnimationColumn1 : ui->ChooseAnimationColumn2;
    column->addWidget(button);
    return button;
}

// The height the simulation program draws its vessels for on the primary
// screen, in pixels: the screen's height, or less on a screen narrower than
// the vessel and the plot need (VesselHeight.h).
double vesselHeightOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return vesselHeight(screen.width(), screen.height());
}

} // namespace

// Inverse of intSliderToDouble, rounding to the nearest position: the half takes the sign of the
// position because the cast truncates towards zero. For 0 to 1 in 11 positions, 0.26 gives 2.6,
// then 3.1, then 3. The result is not clamped, and max_desired must differ from min_desired.
int doubleSliderToInt(double need, double min_desired, double max_desired, int count)
{
    const double position = (count - 1) * (need - min_desired) / (max_desired - min_desired);
    return static_cast<int>(position + std::copysign(0.5, position));
}

// Positions 0 to count - 1 cover the range with both ends included, so count must be at least 2.
// For 1 to 5 in 9 positions the step is 0.5, and position 3 gives 2.5.
double intSliderToDouble(int value, double min_desired, double max_desired, int count)
{
    const double step = (max_desired - min_desired) / (count - 1);
    return value * step + min_desired;
}

bool HasFormButton(const Demonstration &demonstration)
{
    return rowOf(demonstration) < FORM_BUTTON_COUNT;
}

// Relies on DemonstrationButton creating what is missing; a second call finds the buttons already
// made and adds no duplicates.
void AddDemonstrationButtons(Ui::MolboxGUI *ui)
{
    for (const Demonstration &d : demonstrations)
        DemonstrationButton(ui, d);
}

QRadioButton *DemonstrationButton(Ui::MolboxGUI *ui, const Demonstration &demonstration)
{
    if (HasFormButton(demonstration))
        return formButton(ui, rowOf(demonstration));
    // The search goes through the whole page, so it also finds a button nested in the panel.
    if (auto *made = ui->Animations->findChild<QRadioButton *>(buttonName(demonstration)))
        return made;
    return addButton(ui, demonstration);
}

// Returns a pointer into the table, or null when nothing is checked. Asking for a button may
// create it as a side effect.
const Demonstration *CheckedDemonstration(Ui::MolboxGUI *ui)
{
    for (const Demonstration &d : demonstrations)
        if (DemonstrationButton(ui, d)->isChecked())
            return &d;
    return nullptr;
}

double CurrentValue(Parameter parameter)
{
    switch (parameter) {
    case Parameter::Count: return PARTICLE_COUNT;
    case Parameter::Radius: return PARTICLE_RADIUS;
    case Parameter::Speed: return PARTICLE_VELOCITY;
    case Parameter::SmallVolume: return VOLUME_SIZE;
    case Parameter::Hole: return HOLE_SIZE;
    }
    return 0.0;
}

// The checked demonstration's own range wins; with none checked, or one that does not take the
// parameter, the default range applies. An unknown code yields NO_RANGE, whose count is 0.
SliderRange GetActualRange(Ui::MolboxGUI *ui, char type)
{
    for (const ParameterRow &row : parameterRows(ui)) {
        if (row.code != type)
            continue;
        const Demonstration *checked = CheckedDemonstration(ui);
        const Argument *argument = checked ? checked->argumentFor(row.parameter) : nullptr;
        return argument ? argument->range : defaultRange(row.parameter);
    }
    return NO_RANGE;
}

// Touches only the parameters the checked demonstration takes. A range of 100 values becomes
// positions 0 to 99.
void SetSliderRanges(Ui::MolboxGUI *ui)
{
    const Demonstration *checked = CheckedDemonstration(ui);
    if (!checked)
        return;
    for (std::size_t i = 0; i < checked->argumentCount; ++i) {
        const Argument &argument = checked->arguments[i];
        rowOfParameter(ui, argument.parameter).slider->setRange(0, argument.range.count - 1);
    }
}

// Must follow SetSliderRanges, since a slider clamps setValue to its present range. A slider
// already at the default emits no valueChanged, so InitAllDisplays is still needed to refresh the
// stored value.
void MakeDefaultParamValues(Ui::MolboxGUI *ui)
{
    const Demonstration *checked = CheckedDemonstration(ui);
    if (!checked)
        return;
    for (std::size_t i = 0; i < checked->argumentCount; ++i) {
        const Argument &a = checked->arguments[i];
        rowOfParameter(ui, a.parameter)
            .slider->setValue(doubleSliderToInt(a.defaultValue, a.range.min, a.range.max,
                                                a.range.count));
    }
}

// Covers all rows, including those the demonstration does not take, so each global matches its
// slider.
void InitAllDisplays(Ui::MolboxGUI *ui)
{
    for (const ParameterRow &row : parameterRows(ui)) {
        const SliderRange range = GetActualRange(ui, row.code);
        const double x = intSliderToDouble(row.slider->value(), range.min, range.max, range.count);
        row.display->display(x);
        setCurrentValue(row.parameter, x);
    }
}

// Walks the radius down one position at a time until the discs fit, stopping at position 0 even if
// they still do not. Count and small volume must already be stored, because DiscsFit reads them.
void FitRadiusToScreen(Ui::MolboxGUI *ui)
{
    const Demonstration *checked = CheckedDemonstration(ui);
    if (!checked || !checked->argumentFor(Parameter::Radius))
        return;
    const SliderRange grid = GetActualRange(ui, CODE_RADIUS);
    int position = ui->ParticleRadiusSlider->value();
    PARTICLE_RADIUS = intSliderToDouble(position, grid.min, grid.max, grid.count);
    while (position > 0 && !DiscsFit(*checked)) {
        --position;
        // Stored before the next test, as DiscsFit reads the global and not the slider.
        PARTICLE_RADIUS = intSliderToDouble(position, grid.min, grid.max, grid.count);
    }
    ui->ParticleRadiusSlider->setValue(position);
    ui->ParticleRadiusDisplay->display(PARTICLE_RADIUS);
}

// Makes hidden rows keep their space, so the remaining rows stay put when
// RadioButtonAnimationParamSelector hides some.
void KeepRowPlaces(Ui::MolboxGUI *ui)
{
    for (const ParameterRow &row : parameterRows(ui)) {
        for (QWidget *widget : rowWidgets(row)) {
            QSizePolicy policy = widget->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            widget->setSizePolicy(policy);
        }
    }
}

void RadioButtonAnimationParamSelector(Ui::MolboxGUI *ui, const Demonstration &demonstration)
{
    for (const ParameterRow &row : parameterRows(ui)) {
        const bool taken = demonstration.argumentFor(row.parameter) != nullptr;
        for (QWidget *widget : rowWidgets(row))
            widget->setVisible(taken);
    }
}
// Compares the discs' total area with 75% of the small volume's square. With a height of 1000 and
// V = 0.1 the side is 100 and the limit 7500: 95 discs of radius 5 cover 7457.5 and pass, 96 cover
// 7536 and fail.
bool isAcceptableRanges(double R, double V)
{
    const double side = vesselHeightOnScreen() * V;
    const double usableArea = side * (side * USABLE_AREA_SHARE);
    return usableArea > PI_ROUGH * R * R * PARTICLE_COUNT;
}

bool DiscsFit(const Demonstration &demonstration)
{
    switch (demonstration.fitCheck) {
    case FitCheck::None:
        return true;
    case FitCheck::WholeVessel:
        // Clamped first, because a negative count would turn into a huge unsigned number.
        return discsStartApart(static_cast<std::size_t>(std::max(PARTICLE_COUNT, 0)),
                               PARTICLE_RADIUS, vesselHeightOnScreen(),
                               vesselSmallVolume(demonstration, CurrentValue(Parameter::SmallVolume)));
    case FitCheck::Quiet:
    // Both kinds leave the switch and share the area check below.
    case FitCheck::Traced:
        break;
    }
    return isAcceptableRanges(PARTICLE_RADIUS, VOLUME_SIZE);
}

double StartingRadiusOnGrid(const Demonstration &demonstration)
{
    // A hair below the largest, so that the radius as the simulation
    // program reads it (six digits, then a float) still fits.
    const double HAIR = 1e-4;
    const double largest =
        largestStartingRadius(static_cast<std::size_t>(std::max(PARTICLE_COUNT, 1)),
                              vesselHeightOnScreen(),
                              vesselSmallVolume(demonstration, CurrentValue(Parameter::SmallVolume))) *
        (1 - HAIR);
    // The demonstration must take a radius; the pointer is not checked.
    const SliderRange grid = demonstration.argumentFor(Parameter::Radius)->range;
    // Rounding to the nearest position may overshoot. With a step of 1 from 1 to 10, a largest
    // radius of 6.7 lands on position 6, radius 7, and the test below steps back to radius 6.
    // Under the grid's minimum, the minimum is returned although it exceeds the largest.
    int position = std::min(doubleSliderToInt(largest, grid.min, grid.max, grid.count),
                            grid.count - 1);
    if (position > 0 && intSliderToDouble(position, grid.min, grid.max, grid.count) > largest)
        --position;
    return intSliderToDouble(std::max(position, 0), grid.min, grid.max, grid.count);
}

// A hole on the slider's grid equals the least one to rounding: it passes.
const double HOLE_ROUNDING = 1e-9;

// A demonstration that takes no vessel hole passes at once.
bool HoleLetsDiscsThrough(const Demonstration &demonstration)
{
    if (!takesVesselHole(demonstration))
        return true;
    return HOLE_SIZE >= leastPassingHole(PARTICLE_RADIUS, vesselHeightOnScreen()) - HOLE_ROUNDING;
}

int LeastPassingHolePosition(const Demonstration &demonstration)
{
    const SliderRange grid = demonstration.argumentFor(Parameter::Hole)->range;
    const double least = leastPassingHole(PARTICLE_RADIUS, vesselHeightOnScreen());
    const double step = (grid.max - grid.min) / (grid.count - 1);
    // Rounds up, as a smaller hole would stop the discs: with min 0 and step 0.01, a least hole of
    // 0.034 gives position 4. The tolerance keeps an exact 0.03 from slipping to 4 through
    // rounding error.
    const int position = static_cast<int>(std::ceil((least - grid.min) / step - HOLE_ROUNDING));
    // If even the widest hole is too narrow, this returns the last position, so the result alone
    // does not prove that discs pass.
    return std::clamp(position, 0, grid.count - 1);
}

double getAcceptableRadius(Ui::MolboxGUI *, double, double V)
{
    const double height = vesselHeightOnScreen();
    // A trace line the launcher promises on its debug output; keep its words.
    qDebug() << "WIDTH " << height;
    const double side = height * V;
    // Uses the stored count, which must be above zero. For a side of 100 and 100 discs: 7500 / 5 /
    // 100 = 15, so the radius is about 3.87.
    return std::sqrt(side * (side * USABLE_AREA_SHARE) / CORRECTED_FILL_DIVISOR / PARTICLE_COUNT);
}
