// Entry with shifting (mode 1): the voice's music from the cursor on moves
// on by the entered value before the note is put in the room made.
#include <utility>
#include <vector>

#include "model/Eintragshilfen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NoteEinfuegen.h"

namespace {
struct TVerschobeneNote {
    int64_t versatz; // ticks from the cursor
    std::unique_ptr<TNote> note;
};

// Takes the voice's notes from s to the end of the chain out of the score;
// their fragments are dropped and made again where the notes land.
std::vector<TVerschobeneNote> NotenEntnehmen(T_PS* s, int v) {
    std::vector<TVerschobeneNote> noten;
    int64_t versatz = 0;
    for (T_PS* p = s; p; p = p->Nachfolger()) {
        if (p->GetNote(v)) {
            auto platz = p->Data->NimmPlatz(v);
            noten.push_back(
                {versatz, std::unique_ptr<TNote>(static_cast<TNote*>(platz.release()))});
        }
        EntferneEintrag(p, v);
        versatz += p->Dauer;
    }
    return noten;
}

int64_t ZeitBisEnde(const T_PS* s, T_PS*& letzter) {
    int64_t zeit = 0;
    for (const T_PS* p = s; p; p = p->Nachfolger()) {
        zeit += p->Dauer;
        letzter = const_cast<T_PS*>(p);
    }
    return zeit;
}
} // namespace

void StimmeVerschieben(TKomposition& k, T_PS* s, int v, int32_t ticks) {
    if (!s || ticks <= 0) return;
    NoteTeilen(s, v);
    std::vector<TVerschobeneNote> noten = NotenEntnehmen(s, v);
    if (noten.empty()) return;
    const TVerschobeneNote& letzte = noten.back();
    const int64_t bedarf = letzte.versatz + ticks + letzte.note->Notenwert;
    const Taktart taktart = GetTaktanfang(s)->TaktInfo->GetTaktart();
    T_PS* letzter = nullptr;
    while (ZeitBisEnde(s, letzter) <= bedarf)
        k.NeuerTakt(letzter, taktart);
    for (TVerschobeneNote& n : noten) {
        T_PS* ziel = Vorruecken(s, static_cast<int32_t>(n.versatz + ticks));
        const int32_t wert = n.note->Notenwert;
        Vorruecken(ziel, wert);
        SchreibeNoteAb(ziel, v, std::move(n.note), wert);
    }
    Gruppenfragmentieren(GetTaktanfang(s), v, nullptr);
}
