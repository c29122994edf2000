#pragma once
// The start of the program: language texts, glyph sources and settings in
// this order, then the single-instance check, then the main window.
int StarteVelmor(int argc, char** argv);
