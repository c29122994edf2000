#include "cli/Cli.h"

#include <iostream>

namespace velmor::cli {

int Ausfuehren(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return Ausfuehren(argumente, std::cout, std::cerr);
}

int Ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    if (argumente.empty()) {
        fehler << "velmor-cli: no command given; try --help\n";
        return 2;
    }
    if (argumente[0] == "--version") {
        aus << "velmor-cli " << VELMOR_VERSION << "\n";
        return 0;
    }
    fehler << "velmor-cli: unknown command '" << argumente[0] << "'\n";
    return 2;
}

} // namespace velmor::cli
