#pragma once
// Where a staff lies on the page, and the vertical place of a staff position.
// Positions count half staff spaces upwards from the bottom line: 0 is the
// bottom line, 4 the middle line, 8 the top line; odd positions are spaces,
// below 0 and above 8 the ledger-line region.
struct TZeilenlage {
    static constexpr int UntersteLinie = 0;
    static constexpr int Mittellinie = 4;
    static constexpr int ObersteLinie = 8;

    int YOben = 0; // y of the top line (page pixels)
    int S = 7;     // staff space (pixels)

    int Y(int position) const { return YOben + ((ObersteLinie - position) * S) / 2; }
    int YUnten() const { return Y(UntersteLinie); }
};
