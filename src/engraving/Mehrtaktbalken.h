#pragma once
// A multi-bar rest as engraved: a thick bar on the middle line with short
// upright strokes at its ends, and the number of bars above the staff.
struct TMehrtaktpause;
struct TZeilenlage;
class TMGrafik;

void ZeichneMehrtaktpause(TMGrafik& maler, const TZeilenlage& lage, const TMehrtaktpause& pause);
