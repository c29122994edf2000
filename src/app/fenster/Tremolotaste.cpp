/*
 * Sets the tremolo stroke count of the note at the cursor as one cursor edit, rejecting counts
 * outside 0..5 and counts equal to the current one.
 */
#include "app/fenster/Tremolotaste.h"

#include <cstdint>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
constexpr int MeisteStriche = 5;
} // namespace

bool Tremolotaste(TNotenfenster& f, int striche) {
    if (striche < 0 || striche > MeisteStriche) return false;
    TNote* note = NoteAmCursor(*f.GetKomposition());
    if (!note || note->GetTremoloWert() == striche) return false;
    AendereAmCursor(f, [&](TKomposition&) { note->SetTremoloWert(static_cast<uint8_t>(striche)); });
    return true;
}
