#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace velmor::cli {
// Runs one velmor-cli command line; answers the exit status
// (0 success, 1 bad input, 2 wrong usage).
int Ausfuehren(int argc, char** argv);
int Ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);
} // namespace velmor::cli
