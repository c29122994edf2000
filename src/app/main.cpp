// velmor: the notation program.
#include "app/Programmstart.h"

int main(int argc, char** argv) { return StarteVelmor(argc, argv); }
