#pragma once
// Ctrl+Enter: a system break at the cursor. The bar line nearest the cursor
// (its bar's start in the bar's first half, else the next bar's start) is
// made the start of a new system: the printed system it falls in is told to
// hold only the bars before it, and the systems and pages are laid out
// again. The print view shows the break; the working view keeps one system
// per page as always.
class TNotenfenster;

// Answers whether a break was set; false when that bar already starts a
// system, when there is no bar after the cursor, or in the single-part view,
// whose systems belong to the part and not to the score's bars.
bool ZeilenUmbruch(TNotenfenster& fenster);
