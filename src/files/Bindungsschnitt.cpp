#include "files/Bindungsschnitt.h"

#include <unordered_map>

#include "files/KompositionNachLesen.h"
#include "model/Eintragshilfen.h"
#include "model/Note.h"
#include "model/Slice.h"

namespace {
// The first piece of a note that began before the copy, made a note of its
// own: the note's pitch, chord and settings with the piece's time values.
// Its value is set once all its pieces are counted.
std::unique_ptr<TNote> Anfangsnote(const TNotenPlatz& stueck, const TNote& note) {
    auto neu = std::make_unique<TNote>(note.GetNoteR());
    neu->Fragmentwert = stueck.Fragmentwert;
    neu->SetTeiler(stueck.Zaehler, stueck.Nenner);
    neu->setTeilung(stueck.Teilung);
    for (const TNotenPlatz* ton = note.GetAkkordton(); ton; ton = ton->GetAkkordton())
        neu->AppendAkkordton(ton->GetNoteR());
    return neu;
}

// The pieces at the copy's start that continue notes from before it.
void MacheAnfangsnotenEigen(const T_PS* quelle, T_PS* kopie) {
    for (int v = 1; v <= Stimmzahl; ++v) {
        const T_PS* o = quelle;
        for (T_PS* k = kopie; k && o; k = k->Nachfolger(), o = o->Nachfolger()) {
            const TNotenPlatz* stueck = k->GetPlatz(v);
            if (!stueck) continue;
            const TNote* note = NoteVon(o->GetPlatz(v));
            if (!stueck->IstNote() && !stueck->GetNotenVerweis() && note)
                k->SetPlatz(v, Anfangsnote(*stueck, *note));
            break; // only the voice's first entry can continue from before
        }
    }
}

struct TStuecke {
    int64_t Summe = 0;
    TNotenPlatz* Letztes = nullptr;
};

// Every note of the copy gets the value of its pieces in the copy; a note
// that went on beyond the copy loses the tie of its last piece there.
void KuerzeAufStuecke(T_PS* kopie) {
    std::unordered_map<TNote*, TStuecke> stuecke;
    for (T_PS* s = kopie; s; s = s->Nachfolger())
        for (int v = 1; v <= Stimmzahl; ++v) {
            TNotenPlatz* eintrag = s->GetPlatz(v);
            TNote* note = NoteVon(eintrag);
            if (!note) continue;
            TStuecke& zaehlung = stuecke[note];
            zaehlung.Summe += eintrag->Fragmentwert;
            zaehlung.Letztes = eintrag;
        }
    for (auto& [note, zaehlung] : stuecke) {
        if (zaehlung.Summe >= note->GetNotenwert()) continue;
        note->SetNotenwert(static_cast<int32_t>(zaehlung.Summe));
        zaehlung.Letztes->LoescheHalteboegen();
    }
}
} // namespace

void SchneideGebundeneNoten(const T_PS* quelle, T_PS* kopie) {
    if (!quelle || !kopie) return;
    MacheAnfangsnotenEigen(quelle, kopie);
    VerknuepfeFragmente(kopie);
    KuerzeAufStuecke(kopie);
}
