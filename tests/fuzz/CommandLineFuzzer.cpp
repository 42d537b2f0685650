// libFuzzer target: the command-line parser under arbitrary argument lists
// (the input split into arguments at NUL bytes). A crash, a hang or a result
// that breaks one of the properties in CommandLineProperties.h is a finding.
#include "CommandLineProperties.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = fuzz::argumentsFromBytes(data, size);
    const CommandLine result = parseCommandLine(arguments);
    const std::string broken = fuzz::brokenProperty(arguments, result);
    if (!broken.empty()) {
        std::fprintf(stderr, "Command line breaks a property: %s (message \"%s\")\n",
                     broken.c_str(), result.error.c_str());
        std::abort();
    }
    return 0;
}
