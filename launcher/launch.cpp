/*
 * Turns the parameter values chosen on the form into a running simulation program. A radius or
 * hole that does not fit is first moved to a usable slider position, then the argument list is
 * built from the same global values, and the program is started as a detached process. The
 * corrections therefore have to come before the arguments are built. A separate check of the
 * demonstration lock tells whether the working folder is free, and corrections and failed starts
 * are reported through one modal box.
 */
#include "launch.h"

#include "DemonstrationLock.h"
#include "RunTimePaths.h"
#include "language.h"
#include "parameterpanel.h"
#include "startedrun.h"
#include "ui_molboxgui.h"
#include "workingfolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QDir>
#include <QLCDNumber>
#include <QMessageBox>
#include <QProcess>
#include <QSlider>
#include <QThread>
#include <QTimer>

namespace {

const double MIN_CORRECTED_RADIUS = 1.0;

// The texts of the launch's message boxes, translated in the context "Launch".
const char *const CONTEXT = "Launch";
const char *const RADIUS_TITLE = QT_TRANSLATE_NOOP("Launch", "Выбор параметров");
const char *const RADIUS_TEXT = QT_TRANSLATE_NOOP(
    "Launch", "Вы выбрали некорректную для отображения конфигурацию, радиус изменен на ");
const char *const HOLE_TEXT = QT_TRANSLATE_NOOP(
    "Launch", "Частицы не проходят в такое узкое отверстие, диаметр отверстия изменен на ");
const char *const OK = QT_TRANSLATE_NOOP("Launch", "Ок");
const char *const START_FAILED_TITLE = QT_TRANSLATE_NOOP("Launch", "Запуск демонстрации");
const char *const START_FAILED_TEXT =
    QT_TRANSLATE_NOOP("Launch", "Не удалось запустить программу демонстрации %1.");

QString translated(const char *text)
{
    // The lookup happens at each call, so a box opened after a switch of language has the new
    // texts.
    return QCoreApplication::translate(CONTEXT, text);
}

} // namespace

QString SimulationProgram()
{
    return QDir::toNativeSeparators(QString::fromStdString(simulationProgramPath));
}

QString FormatParameter(double value)
{
    // QString::asprintf formats numbers with the C locale's rules, not the user's.
    return QString::asprintf("%g", value);
}

QStringList SimulationArguments(const Demonstration &demonstration)
{
    QStringList args{QString::number(demonstration.number)};
    for (std::size_t i = 0; i < demonstration.argumentCount; ++i) {
        const Parameter parameter = demonstration.arguments[i].parameter;
        // The count is written as a whole number: "%g" would turn 1000000 into "1e+06".
        if (parameter == Parameter::Count)
            args << QString::number(PARTICLE_COUNT);
        else
            args << FormatParameter(CurrentValue(parameter));
    }
    return args;
}

// The debug trace lines below ("Got ", "Got after ", "Pos slider ", "Changed
// to ", "After ", "After all ") are part of the launcher's promised output:
// keep their words and order.
void CorrectRadius(Ui::MolboxGUI *ui, const Demonstration &demonstration)
{
    const bool traced = demonstration.fitCheck == FitCheck::Traced;
    PARTICLE_RADIUS = demonstration.fitCheck == FitCheck::WholeVessel
                          ? StartingRadiusOnGrid(demonstration)
                          : getAcceptableRadius(ui, PARTICLE_RADIUS, VOLUME_SIZE);
    if (traced)
        qDebug() << "Got " << PARTICLE_RADIUS;
    // The floor is applied before the slider position is computed, so the position, the display
    // and the message all follow from the raised value.
    if (MIN_CORRECTED_RADIUS > PARTICLE_RADIUS)
        PARTICLE_RADIUS = MIN_CORRECTED_RADIUS;
    if (traced)
        qDebug() << "Got after " << PARTICLE_RADIUS;

    // The radius lies on the radius slider's grid.
    const SliderRange grid = GetActualRange(ui, CODE_RADIUS);
    // Going to a slider position and back gives a radius the slider can show, so the value
    // launched and the value on the form agree.
    const int pos_slider = doubleSliderToInt(PARTICLE_RADIUS, grid.min, grid.max, grid.count);
    if (traced)
        qDebug() << "Pos slider " << pos_slider << " "
                 << intSliderToDouble(pos_slider, grid.min, grid.max, grid.count);
    PARTICLE_RADIUS = intSliderToDouble(pos_slider, grid.min, grid.max, grid.count);
    if (traced)
        qDebug() << "Changed to " << PARTICLE_RADIUS;

    // A changed position also runs the slider's valueChanged slot, which sets the radius and
    // display from its grid and writes its own trace line before "After". Qt emits nothing when
    // the position stays the same, so the display is written here as well.
    ui->ParticleRadiusSlider->setValue(pos_slider);
    ui->ParticleRadiusDisplay->display(PARTICLE_RADIUS);
    if (traced)
        qDebug() << "After " << PARTICLE_RADIUS;

    // The box is modal, so the launch goes on once the teacher has closed it.
    ShowWarning("WarnRadius", translated(RADIUS_TITLE),
                translated(RADIUS_TEXT) + FormatParameter(PARTICLE_RADIUS));
    if (traced)
        qDebug() << "After all " << PARTICLE_RADIUS;
}

void WidenHole(Ui::MolboxGUI *ui, const Demonstration &demonstration)
{
    const SliderRange grid = GetActualRange(ui, CODE_HOLE);
    const int position = LeastPassingHolePosition(demonstration);
    // The hole is derived from the position rather than the other way round, which keeps it
    // exactly on the slider's grid.
    HOLE_SIZE = intSliderToDouble(position, grid.min, grid.max, grid.count);
    ui->HoleSizeSlider->setValue(position);
    ui->HoleSizeDisplay->display(HOLE_SIZE);
    ShowWarning("WarnHole", translated(RADIUS_TITLE),
                translated(HOLE_TEXT) + FormatParameter(HOLE_SIZE));
}

bool StartSimulation(const QStringList &args, const QString &language)
{
    QProcess process;
    process.setProgram(SimulationProgramPath());
    process.setWorkingDirectory(DemonstrationFolder());
    process.setArguments(args);
    process.setProcessEnvironment(SimulationEnvironment(language));
    qint64 pid = 0;
    // A detached process outlives this local QProcess object and the launcher itself.
    if (process.startDetached(&pid)) {
        NoteStartedRun(pid);
        return true;
    }
    // A start that failed is the teacher's to know: nothing else would show it.
    ShowWarning("startFailed", translated(START_FAILED_TITLE),
                translated(START_FAILED_TEXT).arg(SimulationProgram()));
    return false;
}

bool FolderFreeForDemonstration()
{
    // An open window means a run that may last indefinitely, so there is no waiting for it.
    if (demonstrationRunning(DemonstrationLockPath()))
        return false;
    // The usual case, with nothing running or ending, returns before the cursor is changed.
    if (!demonstrationFilesInUse(DemonstrationLockPath()))
        return true;
    const int POLL_INTERVAL_MS = 20;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDeadlineTimer deadline(ENDING_DEMONSTRATION_LIMIT_MS);
    bool free = false;
    // The running check is repeated on each pass: if a demonstration opens its window during the
    // wait, the loop stops and the answer is false.
    while (!demonstrationRunning(DemonstrationLockPath()) && !deadline.hasExpired()) {
        if (!demonstrationFilesInUse(DemonstrationLockPath())) {
            free = true;
            break;
        }
        // Keeps the launcher repainting while it waits. User input is held back, so a second press
        // of the launch button cannot enter this function again from inside the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(POLL_INTERVAL_MS);
    }
    // Override cursors are stacked in Qt, so this one call undoes the one set above, whichever way
    // the loop ended.
    QGuiApplication::restoreOverrideCursor();
    return free;
}

bool DemonstrationsEnded()
{
    return !demonstrationFilesInUse(DemonstrationLockPath());
}

void ShowWarning(const char *objectName, const QString &title, const QString &text,
                 const std::function<bool()> &over)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes);
    box.setObjectName(objectName);
    box.button(QMessageBox::Yes)->setText(translated(OK));
    QTimer look;
    if (over) {
        // Capturing by reference works here because exec() below blocks until the box is closed,
        // so the box and the condition outlive the timer's calls.
        QObject::connect(&look, &QTimer::timeout, &box, [&box, &over] {
            if (over())
                box.done(QMessageBox::Yes);
        });
        look.start(BOX_LOOK_INTERVAL_MS);
    }
    // Runs a nested event loop, which is what lets the timer fire while the box is open.
    box.exec();
}
