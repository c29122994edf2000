#pragma once
// Rescaling a filled system (`SystemEinpassen`) to its available width `a`
// from its content width `b`, of which `c` is fixed (bar heads), all in
// staff spaces, over the first `anzahl` slices from `erster`. Content that
// fits is stretched evenly; content that is too wide is squeezed in its
// non-fixed part only, so bar heads keep their width. Answers whether the
// content was more than 5 staff spaces too wide (the system is overfull).
// When the fixed part leaves nothing to squeeze, everything is scaled by
// a / b instead; a content width of 0 or less leaves the system as it is.
class T_PS;
struct TLayoutsicht;

bool SystemEinpassen(T_PS* erster, int a, int b, int c, int anzahl, const TLayoutsicht& sicht);
