#include "parameterpanel.h"

#include "ui_molboxgui.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include <cmath>

int PARTICLE_COUNT = 1;
double PARTICLE_RADIUS = 1.0;
double PARTICLE_VELOCITY = 0.1;
double VOLUME_SIZE = 0.1;
double HOLE_SIZE = 0.005;

namespace {

// Ranges of modes 1 and 3 (and of the count and small volume in mode 2).
const SliderRange COUNT_RANGE = {1.0, 1000.0, 1000};
const SliderRange RADIUS_RANGE = {1.0, 10.0, 100};
const SliderRange SPEED_RANGE = {1.5, 5.0, 10};
const SliderRange VOLUME_RANGE = {0.1, 0.5, 10};
const SliderRange HOLE_RANGE = {0.005, 0.1, 1000};
// Ranges of mode 2.
const SliderRange TELEGRAPH_RADIUS_RANGE = {15.0, 30.0, 100};
const SliderRange TELEGRAPH_SPEED_RANGE = {5.0, 20.0, 10};
const SliderRange TELEGRAPH_HOLE_RANGE = {0.0, 0.78, 1000};
const SliderRange NO_RANGE = {0.0, 0.0, 0};

// Default values of a mode; the slider position nearest to each is used.
struct Defaults
{
    double count;
    double radius;
    double speed;
    double volume;
    double hole;
};
const Defaults DECAY_DEFAULTS = {1000.0, 3.0, 5.0, 0.23, 0.05};
const Defaults TELEGRAPH_DEFAULTS = {0.0, 25.0, 20.0, 0.0, 0.4};
const Defaults ARRIVAL_DEFAULTS = {1000.0, 6.0, 5.0, 0.5, 0.05};

// Share of the small volume's square that the particles may fill, and the
// share of it that a corrected radius aims at.
const double USABLE_AREA_SHARE = 0.75;
const double CORRECTED_FILL_DIVISOR = 5.0;
const double PI_ROUGH = 3.14;

// One parameter row: its code, slider and display.
struct ParameterRow
{
    char code;
    QSlider *slider;
    QLCDNumber *display;
};

int primaryScreenHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

void setSliderToValue(Ui::MolboxGUI *ui, QSlider *slider, char code, double value)
{
    const SliderRange range = GetActualRange(ui, code);
    slider->setValue(doubleSliderToInt(value, range.min, range.max, range.count));
}

void setRangeOfSlider(Ui::MolboxGUI *ui, QSlider *slider, char code)
{
    slider->setRange(0, GetActualRange(ui, code).count - 1);
}

} // namespace

int doubleSliderToInt(double need, double min_desired, double max_desired, int count)
{
    const double position = (count - 1) * (need - min_desired) / (max_desired - min_desired);
    return static_cast<int>(position + std::copysign(0.5, position));
}

double intSliderToDouble(int value, double min_desired, double max_desired, int count)
{
    const double step = (max_desired - min_desired) / (count - 1);
    return value * step + min_desired;
}

SliderRange GetActualRange(Ui::MolboxGUI *ui, char type)
{
    if (ui->SelectedAnimation2->isChecked()) {
        switch (type) {
        case CODE_RADIUS: return TELEGRAPH_RADIUS_RANGE;
        case CODE_SPEED: return TELEGRAPH_SPEED_RANGE;
        case CODE_HOLE: return TELEGRAPH_HOLE_RANGE;
        default: break;
        }
    }
    switch (type) {
    case CODE_COUNT: return COUNT_RANGE;
    case CODE_RADIUS: return RADIUS_RANGE;
    case CODE_SPEED: return SPEED_RANGE;
    case CODE_VOLUME: return VOLUME_RANGE;
    case CODE_HOLE: return HOLE_RANGE;
    default: return NO_RANGE;
    }
}

void SetSliderRanges(Ui::MolboxGUI *ui, bool allRows)
{
    if (allRows)
        setRangeOfSlider(ui, ui->ParticleCountSlider, CODE_COUNT);
    setRangeOfSlider(ui, ui->ParticleRadiusSlider, CODE_RADIUS);
    setRangeOfSlider(ui, ui->ParticleMaxVelocitySlider, CODE_SPEED);
    if (allRows)
        setRangeOfSlider(ui, ui->SmallVolumeSlider, CODE_VOLUME);
    setRangeOfSlider(ui, ui->HoleSizeSlider, CODE_HOLE);
}

void MakeDefaultParamValues(Ui::MolboxGUI *ui)
{
    if (ui->SelectedAnimation2->isChecked()) {
        setSliderToValue(ui, ui->ParticleRadiusSlider, CODE_RADIUS, TELEGRAPH_DEFAULTS.radius);
        setSliderToValue(ui, ui->ParticleMaxVelocitySlider, CODE_SPEED, TELEGRAPH_DEFAULTS.speed);
        setSliderToValue(ui, ui->HoleSizeSlider, CODE_HOLE, TELEGRAPH_DEFAULTS.hole);
        return;
    }
    const Defaults *defaults = nullptr;
    if (ui->SelectedAnimation1->isChecked())
        defaults = &DECAY_DEFAULTS;
    else if (ui->SelectedAnimation3->isChecked())
        defaults = &ARRIVAL_DEFAULTS;
    else
        return;
    setSliderToValue(ui, ui->ParticleCountSlider, CODE_COUNT, defaults->count);
    setSliderToValue(ui, ui->ParticleRadiusSlider, CODE_RADIUS, defaults->radius);
    setSliderToValue(ui, ui->ParticleMaxVelocitySlider, CODE_SPEED, defaults->speed);
    setSliderToValue(ui, ui->SmallVolumeSlider, CODE_VOLUME, defaults->volume);
    setSliderToValue(ui, ui->HoleSizeSlider, CODE_HOLE, defaults->hole);
}

void InitAllDisplays(Ui::MolboxGUI *ui)
{
    const ParameterRow rows[] = {
        {CODE_COUNT, ui->ParticleCountSlider, ui->ParticleCountDisplay},
        {CODE_RADIUS, ui->ParticleRadiusSlider, ui->ParticleRadiusDisplay},
        {CODE_SPEED, ui->ParticleMaxVelocitySlider, ui->ParticleMaxVelocityDisplay},
        {CODE_VOLUME, ui->SmallVolumeSlider, ui->SmallVolumeDisplay},
        {CODE_HOLE, ui->HoleSizeSlider, ui->HoleSizeDisplay},
    };
    for (const ParameterRow &row : rows) {
        const SliderRange range = GetActualRange(ui, row.code);
        const double x = intSliderToDouble(row.slider->value(), range.min, range.max, range.count);
        row.display->display(x);
        switch (row.code) {
        case CODE_COUNT: PARTICLE_COUNT = static_cast<int>(x); break;
        case CODE_RADIUS: PARTICLE_RADIUS = x; break;
        case CODE_SPEED: PARTICLE_VELOCITY = x; break;
        case CODE_VOLUME: VOLUME_SIZE = x; break;
        case CODE_HOLE: HOLE_SIZE = x; break;
        default: break;
        }
    }
}

void RadioButtonAnimationParamSelector(Ui::MolboxGUI *ui, bool value)
{
    ui->ParticleCountSlider->setVisible(value);
    ui->ParticleCountLabelLeft->setVisible(value);
    ui->ParticleCountLabelRight->setVisible(value);
    ui->ParticleCountDisplay->setVisible(value);

    ui->ParticleRadiusDisplay->setVisible(true);
    ui->ParticleMaxVelocityDisplay->setVisible(true);
    ui->HoleSizeDisplay->setVisible(true);

    ui->SmallVolumeSlider->setVisible(value);
    ui->SmallVolumeLabelLeft->setVisible(value);
    ui->SmallVolumeLabelRight->setVisible(value);
    ui->SmallVolumeDisplay->setVisible(value);
}

bool isAcceptableRanges(double R, double V)
{
    const double side = primaryScreenHeight() * V;
    const double usableArea = side * (side * USABLE_AREA_SHARE);
    return usableArea > PI_ROUGH * R * R * PARTICLE_COUNT;
}

double getAcceptableRadius(Ui::MolboxGUI *, double, double V)
{
    const int height = primaryScreenHeight();
    // A trace line the launcher promises on its debug output; keep its words.
    qDebug() << "WIDTH " << height;
    const double side = height * V;
    return std::sqrt(side * (side * USABLE_AREA_SHARE) / CORRECTED_FILL_DIVISOR / PARTICLE_COUNT);
}
