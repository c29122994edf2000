#include "engraving/Taktanteil.h"

#include "model/Note.h"
#include "model/Slice.h"

namespace {
// Whether the voice's entry at s belongs to another note (or a note starts).
bool AndereNote(const T_PS& s, int stimme, const TNote* note) {
    const TNotenPlatz* p = s.GetPlatz(stimme);
    return p && (p->AlsNote() || p->GetNotenVerweis() != note);
}
} // namespace

TTaktanteil TaktanteilBei(const T_PS& slice, int stimme) {
    const TNotenPlatz* platz = slice.GetPlatz(stimme);
    if (!platz) return {};
    const TNote* note = platz->AlsNote();
    const bool fortsetzung = !note;
    if (fortsetzung) {
        if (!slice.IstTaktanfang()) return {};
        note = platz->GetNotenVerweis();
        if (!note) return {};
    }
    // Slices where the voice has no entry lie inside the note as well.
    int32_t wert = platz->GetFragmentwert();
    const T_PS* s = slice.Nachfolger();
    for (; s && !s->IstTaktanfang() && !AndereNote(*s, stimme, note); s = s->Nachfolger())
        if (const TNotenPlatz* p = s->GetPlatz(stimme)) wert += p->GetFragmentwert();
    const TNotenPlatz* danach = s && s->IstTaktanfang() ? s->GetPlatz(stimme) : nullptr;
    const bool weiter = danach && !danach->AlsNote() && danach->GetNotenVerweis() == note;
    // A note inside its bar keeps its own value (tuplets count in it).
    if (!fortsetzung && !weiter) wert = note->Notenwert;
    return {note, wert, weiter};
}
