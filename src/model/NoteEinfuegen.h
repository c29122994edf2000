#pragma once
// Note entry at the cursor (`NoteEinfuegen`): every way of putting a note,
// rest or chord tone into the score ends here. Places the record at the
// cursor of the composition in the chosen voice, appends bars at the end of
// the score as needed, fills the gap before the note with rests, regroups
// the bar and moves the cursor on. Refusals leave the score as it was.
#include <string>

#include "model/EingabeUmgebung.h"
#include "model/NoteR.h"
#include "model/Noteneingabe.h"

class TKomposition;

// Further answer of NoteEinfuegen besides those of NoteAmPlatzEinfuegen:
// -1 also when the register question was declined, the voice choice failed
// or the entry was refused with a message; -2 when no bar start precedes
// the cursor.
int NoteEinfuegen(TKomposition& k, const TNoteR& r, int modus, bool pruefungen, int zeilenstimme,
                  TEingabeUmgebung& umgebung);
int NoteEinfuegen(TKomposition& k, const TNoteR& r, int modus, bool pruefungen, int zeilenstimme);

// The message for a refused tuplet placement of the record at s.
std::string Tuplettmeldung(const T_PS* s, int v, const TNoteR& r);
