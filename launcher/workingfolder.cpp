#include "workingfolder.h"

#include "DemonstrationLock.h"
#include "DemonstrationTable.h"
#include "RunTimePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>

#include <string>

namespace {

QString DEMONSTRATION_FOLDER;  // absolute; empty until set

// A path of RunTimePaths.h or the table ("./src/…") relative to a folder.
QString relative(const std::string &path)
{
    QString name = QString::fromStdString(path);
    if (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    return name;
}

// The folders the programs write in.
QStringList writtenFolders()
{
    return {relative("./src/animation_part"), relative("./src/animation_part/plots")};
}

// What the simulation program reads from the folder it runs in.
QStringList readFiles()
{
    return {relative(fontPath), relative(blankImagePath)};
}

// What the programs write: every demonstration's statistics and script, the
// plot and the lock.
QStringList writtenFiles()
{
    QStringList files{relative(plotImagePath), relative(demonstrationLockPath)};
    for (const Demonstration &d : demonstrations)
        files << relative(d.statisticsPath) << relative(d.scriptPath);
    return files;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (!second.isFile() || first.size() != second.size())
        return false;
    QFile one(a), other(b);
    return one.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly) &&
           one.readAll() == other.readAll();
}

// Removes whatever is at `path` that is not a plain file: a folder, or a
// link (which would let a program write elsewhere).
void clearForFile(const QString &path)
{
    const QFileInfo place(path);
    if (place.isSymLink() || place.isShortcut())
        QFile::remove(path);
    else if (place.isDir())
        QDir(path).removeRecursively();
}

// Makes `path` a folder: whatever else stands there is removed first.
bool makeFolder(const QString &path)
{
    const QFileInfo place(path);
    if (place.isSymLink() || (place.exists() && !place.isDir()))
        QFile::remove(path);
    return QDir().mkpath(path);
}

bool canMakeFileIn(const QString &folder)
{
    const QString probe =
        QDir(folder).filePath(QStringLiteral(".molbox-write-test-") + QUuid::createUuid().toString(QUuid::Id128));
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    return file.remove();
}

} // namespace

QString DemonstrationFolder()
{
    return DEMONSTRATION_FOLDER.isEmpty() ? QDir::currentPath() : DEMONSTRATION_FOLDER;
}

void SetDemonstrationFolder(const QString &folder)
{
    DEMONSTRATION_FOLDER = QDir(folder).absolutePath();
}

std::string DemonstrationLockPath()
{
    return QDir(DemonstrationFolder()).filePath(relative(demonstrationLockPath)).toStdString();
}

QString SimulationProgramPath()
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(relative(simulationProgramPath)));
}

bool ProgramsCanWriteIn(const QString &folder)
{
    const QDir root(folder);
    for (const QString &written : writtenFolders()) {
        const QString path = root.filePath(written);
        if (!QDir().mkpath(path) || !canMakeFileIn(path))
            return false;
    }
    return true;
}

bool LayOutUserFolder(const QString &installed, const QString &userFolder)
{
    const QDir from(installed), to(userFolder);
    for (const QString &folder : writtenFolders())
        if (!makeFolder(to.filePath(folder)))
            return false;
    for (const QString &file : writtenFiles()) {
        const QString place = to.filePath(file);
        clearForFile(place);
        QFile::setPermissions(place, QFile::permissions(place) | QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const QString &file : readFiles()) {
        const QString source = from.filePath(file), copy = to.filePath(file);
        if (!QFileInfo(source).isFile() || sameFile(source, copy))
            continue;
        clearForFile(copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
        QFile::remove(copy);
        QFile::copy(source, copy);
        // Installed files may be read-only; the copy is the user's to replace.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
    }
    return ProgramsCanWriteIn(userFolder);
}

QString ChooseDemonstrationFolder(const QString &installed, const QString &userFolder)
{
    if (ProgramsCanWriteIn(installed))
        return QDir(installed).absolutePath();
    if (!userFolder.isEmpty() && LayOutUserFolder(installed, userFolder))
        return QDir(userFolder).absolutePath();
    return QString();
}
