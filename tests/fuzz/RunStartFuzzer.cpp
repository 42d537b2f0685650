// libFuzzer target: the command line parsed and the run it asks for started
// (the input split into arguments at NUL bytes). A crash, a hang, a sanitizer
// report, a parser result that breaks one of the properties in
// CommandLineProperties.h or a start that breaks one in RunStart.h is a finding.
#include "CommandLineProperties.h"
#include "RunStart.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = fuzz::argumentsFromBytes(data, size);
    const CommandLine result = parseSimulationCommandLine(arguments);
    std::string broken = fuzz::brokenProperty(arguments, result);
    if (broken.empty())
        broken = fuzz::brokenRunStart(result);
    if (!broken.empty()) {
        std::fprintf(stderr, "Command line breaks a property: %s (message \"%s\")\n",
                     broken.c_str(), result.error.c_str());
        std::abort();
    }
    return 0;
}
