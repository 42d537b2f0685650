#include "platform.h"

#include "carriedfont.h"
#include "workingfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <windows.h>

bool ProcessRuns(qint64 pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

QString UserFolder()
{
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        return QDir(local).filePath(QStringLiteral("Molbox"));
    // Without the variable, Qt's own idea of the same folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Molbox"));
}

void PrepareForThisSystem()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Where neither folder can be written, the demonstrations run where the
    // launcher is, and the programs say what they cannot write.
    const QString folder = ChooseDemonstrationFolder(QDir::currentPath(), UserFolder());
    if (!folder.isEmpty())
        SetDemonstrationFolder(folder);
    UseCarriedFontWhereTheSystemsIsMissing();
}
