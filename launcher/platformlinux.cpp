#include "platform.h"

#include <fstream>
#include <iterator>
#include <string>

#include <signal.h>

namespace {

// The state letter of /proc/PID/stat, which follows the program's name in
// parentheses (the name itself may hold blanks and parentheses, so the last
// ')' ends it); '\0' when the file cannot be read.
char ProcessState(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::string::size_type nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= line.size())
        return '\0';
    return line[nameEnd + 2];
}

} // namespace

bool ProcessRuns(qint64 pid)
{
    if (kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    // A program that has ended is still there until its parent reaps it: a
    // zombie ('Z'), or one being torn down ('X'). Under an init that does
    // not reap (many containers, some kiosk setups) that lasts for good.
    const char state = ProcessState(pid);
    return state != 'Z' && state != 'X';
}

QString UserFolder()
{
    return QString();
}

void PrepareForThisSystem() {}
