#pragma once
// The widest key signature of every part start (`MaxVorz`, and without the
// naturals at a system start `MaxVorzAmZeilenanfang`), in staff spaces, about
// one per accidental, over the voices the view shows, each with its own
// transposition. The system filling keeps that much room at the end of a
// system whose next system opens with the key change, for the courtesy key
// signature. A part start that keeps the key, or whose part asks for no key
// at the end of the previous system, needs none there.
class TKomposition;

void BerechneTonartbreiten(TKomposition& komposition);
