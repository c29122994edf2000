/*
 * Entry point: hands argc and argv to velmor::cli::Ausfuehren and exits with its answer.
 */
#include "cli/Cli.h"

int main(int argc, char** argv) { return velmor::cli::Ausfuehren(argc, argv); }
