// The Windows side of GnuplotProcess: CreateProcessW with the window hidden
// (SW_HIDE) and no console, so that the process handle can be waited on and
// the picture loaded only once gnuplot has finished writing it.
#include "GnuplotProcess.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The folder gnuplot's Windows installer puts the program in.
const fs::path installerFolderProgram = fs::path("gnuplot") / "bin" / "gnuplot.exe";
const std::string olderFrontEndPath = "./src/animation_part/gnuplot/bin/pgnuplot.exe";

std::wstring widened(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string narrowed(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::u8path(path), error);
}

// gnuplot.exe in a folder of PATH, or "".
std::string onPath()
{
    wchar_t found[MAX_PATH];
    const DWORD length = SearchPathW(nullptr, L"gnuplot.exe", nullptr, MAX_PATH, found, nullptr);
    return length > 0 && length < MAX_PATH ? narrowed(found) : std::string();
}

// gnuplot.exe in the installer's folder under Program Files.
std::string inInstallerFolder()
{
    const wchar_t* programFiles = _wgetenv(L"ProgramFiles");
    const fs::path folder = programFiles ? fs::path(programFiles) : fs::path(L"C:\\Program Files");
    return (folder / installerFolderProgram).u8string();
}

// gnuplot.exe in the run-time folder this program is installed in (the
// folder above its Service folder): the demonstrations of a per-machine
// install run in each user's own folder, while a gnuplot put beside Molbox
// stays where it was installed.
std::string besideTheInstalledProgram()
{
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    const fs::path runTimeFolder = fs::path(program).parent_path().parent_path();
    return (runTimeFolder / fs::u8path(gnuplotProgramPath).relative_path()).lexically_normal().u8string();
}

// A command-line argument in double quotes (the paths here hold no quotes).
std::wstring inQuotes(const std::string& argument) { return L"\"" + widened(argument) + L"\""; }

}  // namespace

GnuplotLocation locateGnuplot()
{
    GnuplotLocation location;
    for (const std::string& candidate : {gnuplotProgramPath, olderFrontEndPath}) {
        location.placesLookedAt.push_back(candidate);
        if (location.program.empty() && isFile(candidate))
            location.program = candidate;
    }
    const std::string beside = besideTheInstalledProgram();
    if (!beside.empty()) {
        location.placesLookedAt.push_back(beside);
        if (location.program.empty() && isFile(beside))
            location.program = beside;
    }
    location.placesLookedAt.push_back("gnuplot.exe on PATH");
    if (location.program.empty())
        location.program = onPath();
    const std::string installed = inInstallerFolder();
    location.placesLookedAt.push_back(installed);
    if (location.program.empty() && isFile(installed))
        location.program = installed;
    return location;
}

GnuplotProcess::GnuplotProcess(std::string scriptPath, std::string programPath)
    : scriptPath(std::move(scriptPath)), programPath(std::move(programPath))
{
}

GnuplotProcess::~GnuplotProcess()
{
    isRunning();
    if (process)
        CloseHandle(process);  // a gnuplot still running finishes on its own
}

GnuplotProcess::StartResult GnuplotProcess::start()
{
    if (isRunning())
        return StartResult::StillRunning;

    const std::wstring program = fs::u8path(programPath).make_preferred().wstring();
    std::wstring commandLine = inQuotes(programPath) + L" " + inQuotes(scriptPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    // No handles inherited (the demonstration lock stays the program's own),
    // no console: gnuplot's messages go nowhere, as on Linux.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started))
        return StartResult::Failed;
    CloseHandle(started.hThread);
    process = started.hProcess;
    child = static_cast<pid_t>(started.dwProcessId);
    lastStatus.reset();
    return StartResult::Started;
}

void GnuplotProcess::reaped(int status)
{
    lastStatus = status;
    CloseHandle(process);
    process = nullptr;
    child = 0;
}

bool GnuplotProcess::isRunning()
{
    if (!process)
        return false;
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        return true;
    DWORD status = 0;
    reaped(GetExitCodeProcess(process, &status) ? static_cast<int>(status) : -1);
    return false;
}

int GnuplotProcess::waitForExit()
{
    if (!process)
        return -1;
    WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    reaped(GetExitCodeProcess(process, &status) ? static_cast<int>(status) : -1);
    return *lastStatus;
}

void GnuplotProcess::finish(std::chrono::milliseconds limit)
{
    if (!process)
        return;
    if (WaitForSingleObject(process, static_cast<DWORD>(limit.count())) == WAIT_TIMEOUT)
        TerminateProcess(process, 1);
    waitForExit();
}
