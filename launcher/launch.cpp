#include "launch.h"

#include "DemonstrationLock.h"
#include "language.h"
#include "parameterpanel.h"
#include "ui_molboxgui.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QMessageBox>
#include <QProcess>
#include <QSlider>
#include <QThread>

namespace {

const double MIN_CORRECTED_RADIUS = 1.0;

// The radius grid of modes 1 and 3.
const double RADIUS_MIN = 1.0;
const double RADIUS_MAX = 10.0;
const int RADIUS_POSITIONS = 100;

// The texts of the launch's message boxes, translated in the context "Launch".
const char *const CONTEXT = "Launch";
const char *const RADIUS_TITLE = QT_TRANSLATE_NOOP("Launch", "Выбор параметров");
const char *const RADIUS_TEXT = QT_TRANSLATE_NOOP(
    "Launch", "Вы выбрали некорректную для отображения конфигурацию, радиус изменен на ");
const char *const OK = QT_TRANSLATE_NOOP("Launch", "Ок");

QString translated(const char *text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

} // namespace

QString SimulationProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Service\\Molsim_project");
#else
    return QStringLiteral("Service/Molsim_project");
#endif
}

QString FormatParameter(double value)
{
    // QString::asprintf formats numbers with the C locale's rules, not the user's.
    return QString::asprintf("%g", value);
}

QStringList SimulationArguments(int mode)
{
    QStringList args{QString::number(mode)};
    if (mode != 2)
        args << QString::number(PARTICLE_COUNT);
    args << FormatParameter(PARTICLE_RADIUS) << FormatParameter(PARTICLE_VELOCITY);
    if (mode != 2)
        args << FormatParameter(VOLUME_SIZE);
    args << FormatParameter(HOLE_SIZE);
    return args;
}

// The debug trace lines below ("Got ", "Got after ", "Pos slider ", "Changed
// to ", "After ", "After all ") are part of the launcher's promised output:
// keep their words and order.
void CorrectRadius(Ui::MolboxGUI *ui, bool traced)
{
    PARTICLE_RADIUS = getAcceptableRadius(ui, PARTICLE_RADIUS, VOLUME_SIZE);
    if (traced)
        qDebug() << "Got " << PARTICLE_RADIUS;
    if (MIN_CORRECTED_RADIUS > PARTICLE_RADIUS)
        PARTICLE_RADIUS = MIN_CORRECTED_RADIUS;
    if (traced)
        qDebug() << "Got after " << PARTICLE_RADIUS;

    const int pos_slider =
        doubleSliderToInt(PARTICLE_RADIUS, RADIUS_MIN, RADIUS_MAX, RADIUS_POSITIONS);
    if (traced)
        qDebug() << "Pos slider " << pos_slider << " "
                 << intSliderToDouble(pos_slider, RADIUS_MIN, RADIUS_MAX, RADIUS_POSITIONS);
    PARTICLE_RADIUS = intSliderToDouble(pos_slider, RADIUS_MIN, RADIUS_MAX, RADIUS_POSITIONS);
    if (traced)
        qDebug() << "Changed to " << PARTICLE_RADIUS;

    ui->ParticleRadiusSlider->setValue(pos_slider);
    ui->ParticleRadiusDisplay->display(PARTICLE_RADIUS);
    if (traced)
        qDebug() << "After " << PARTICLE_RADIUS;

    ShowWarning("WarnRadius", translated(RADIUS_TITLE),
                translated(RADIUS_TEXT) + FormatParameter(PARTICLE_RADIUS));
    if (traced)
        qDebug() << "After all " << PARTICLE_RADIUS;
}

void StartSimulation(const QStringList &args, const QString &language)
{
    QProcess process;
    process.setProgram(SimulationProgram());
    process.setArguments(args);
    process.setProcessEnvironment(SimulationEnvironment(language));
    process.startDetached();
}

bool FolderFreeForDemonstration()
{
    if (demonstrationRunning())
        return false;
    if (!demonstrationFilesInUse())
        return true;
    const int POLL_INTERVAL_MS = 20;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDeadlineTimer deadline(ENDING_DEMONSTRATION_LIMIT_MS);
    bool free = false;
    while (!demonstrationRunning() && !deadline.hasExpired()) {
        if (!demonstrationFilesInUse()) {
            free = true;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(POLL_INTERVAL_MS);
    }
    QGuiApplication::restoreOverrideCursor();
    return free;
}

void ShowWarning(const char *objectName, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes);
    box.setObjectName(objectName);
    box.button(QMessageBox::Yes)->setText(translated(OK));
    box.exec();
}
