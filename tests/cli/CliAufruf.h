#pragma once
// Runs one velmor-cli command line in the test process.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

struct TCliErgebnis {
    int status;
    std::string aus, fehler;
};

inline TCliErgebnis Rufe(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    const int status = velmor::cli::Ausfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}
