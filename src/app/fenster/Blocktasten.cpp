/*
 * The block is held as the composition's mark slice and mark line. The cursor slice is its start
 * and the mark its end, which the block does not include. Danach and Davor step by the current
 * voice's positions, and Markiere stores the new end. Delete runs as one window edit: it saves the
 * range first, then turns the notes of every block voice into rests and clears the mark.
 */
#include "app/fenster/Blocktasten.h"

#include <algorithm>

#include "app/fenster/Notenfenster.h"
#include "engraving/NotenTreffer.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/NotenSystem.h"
#include "model/Noteneingabe.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;

// The line out-parameter is discarded; only the mark slice counts.
T_PS* Markierung(TKomposition& k) {
    int zeile = 0;
    return k.GetMarkierung(zeile);
}

int AktZeile(TKomposition& k) {
    int zeile = 0;
    k.GetAktZeile(zeile);
    return zeile;
}

// The position of voice v after slice s (the next slice where v has none).
T_PS* Danach(T_PS* s, int v) {
    // Falls back to the plain next slice when v has no entry covering s or no position follows it;
    // null only past the chain's last slice.
    T_PS* nach = GetPositionsanfang(s, v) ? GetNaechstePosition(s, v) : nullptr;
    return nach ? nach : s->Nachfolger();
}

// Null for a null s or at the first slice; otherwise the start of v's entry covering the previous
// slice, or that slice itself when v has none there.
T_PS* Davor(T_PS* s, int v) {
    T_PS* vor = s ? s->Vorgaenger() : nullptr;
    if (!vor) return nullptr;
    T_PS* anfang = GetPositionsanfang(vor, v);
    return anfang ? anfang : vor;
}

// Moves the block's end; the block keeps the staff lines it spans.
bool Markiere(TNotenfenster& f, T_PS* ende) {
    TKomposition& k = *f.GetKomposition();
    int markZeile = 0;
    // An existing block keeps its mark line, and a new one takes the cursor's line.
    const int zeile = k.GetMarkierung(markZeile) ? markZeile : AktZeile(k);
    // An end equal to the cursor would give an empty block, so the mark is cleared instead; a null
    // end clears it too.
    k.SetMarkierung(ende == k.GetAktPlatz() ? nullptr : ende, zeile);
    f.GetAnzeige().CursorNeuZeichnen();
    return true;
}

bool BlockNachRechts(TNotenfenster& f) {
    TKomposition& k = *f.GetKomposition();
    T_PS* ende = Markierung(k);
    T_PS* neu = Danach(ende ? ende : k.GetAktPlatz(), k.GetAktStimme());
    // At the chain's end Danach gives null, and the block stays as it was.
    return neu && Markiere(f, neu);
}

bool BlockNachLinks(TNotenfenster& f) {
    TKomposition& k = *f.GetKomposition();
    const int v = k.GetAktStimme();
    // At the first slice Davor gives null and Markiere clears the mark.
    if (T_PS* ende = Markierung(k)) return Markiere(f, Davor(ende, v));
    // Without a block: one ending at the cursor, starting a position before.
    T_PS* cursor = k.GetAktPlatz();
    T_PS* anfang = Davor(cursor, v);
    if (!anfang) return false;
    // The cursor steps back and the old cursor slice becomes the end, so the block holds exactly
    // one position.
    f.SetzeAktCursor(anfang);
    return Markiere(f, cursor);
}

// Shift+Up and Shift+Down take the block over one staff line more or less
// (the mark's line moves); without a block, one of the cursor's position.
bool BlockZeile(TNotenfenster& f, int richtung) {
    TKomposition& k = *f.GetKomposition();
    const TNotenSystem* system = k.GetAktSystem();
    if (!system) return false;
    int markZeile = 0;
    T_PS* ende = k.GetMarkierung(markZeile);
    if (!ende) {
        ende = Danach(k.GetAktPlatz(), k.GetAktStimme());
        markZeile = AktZeile(k);
    }
    const int zeile = std::clamp(markZeile + richtung, 1, std::max(1, system->GetAnzZeilen()));
    // Checked after the clamp; without an end slice nothing is marked.
    if (!ende) return false;
    k.SetMarkierung(ende, zeile);
    f.GetAnzeige().CursorNeuZeichnen();
    return true;
}

// Every note of voice v from `von` up to `bis` becomes a rest of its length.
void StimmeZuPausen(T_PS* von, T_PS* bis, int v) {
    for (T_PS* s = von; s && s != bis; s = s->Nachfolger()) {
        const TNotenPlatz* e = s->GetPlatz(v);
        // Skips slices where v has no entry, fragments (non-zero kind) and existing rests (pitch
        // −1).
        if (!e || e->GetFragmentart() != 0 || e->GetTonhoehe() == -1) continue;
        TNoteR pause;
        pause.SetTonhoehe(-1);
        pause.SetNotenwert(e->GetNotenwert());
        NoteAmPlatzEinfuegen(s, v, pause, Eingabemodus::Normal);
    }
}

bool LoescheBlock(TNotenfenster& f) {
    TKomposition& k = *f.GetKomposition();
    int markZeile = 0;
    T_PS* ende = k.GetMarkierung(markZeile);
    T_PS* anfang = k.GetAktPlatz();
    const int aktZeile = AktZeile(k);
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        // The range is saved before any note changes, spanning the lower to the higher of the
        // cursor line and the mark line.
        SichereBereichVon(komposition, anfang, ende, std::min(aktZeile, markZeile),
                          std::max(aktZeile, markZeile));
        for (int v : Blockstimmen(komposition))
            StimmeZuPausen(anfang, ende, v);
        // The mark is dropped inside the same edit.
        komposition.SetMarkierung(nullptr, -1);
    });
    return true;
}

// Whether slice `b` lies after slice `a` in the chain.
bool KommtNach(const T_PS* a, const T_PS* b) {
    // A linear walk from a's successor. It is false when b is a itself, lies before a, or a is
    // null.
    for (const T_PS* s = a ? a->Nachfolger() : nullptr; s; s = s->Nachfolger())
        if (s == b) return true;
    return false;
}

bool IstBlockpfeil(const TTaste& taste) {
    return taste.Shift && !taste.Strg &&
           (taste.Name == "Left" || taste.Name == "Right" || taste.Name == "Up" ||
            taste.Name == "Down");
}
} // namespace

std::vector<int> Blockstimmen(TKomposition& k) {
    std::vector<int> stimmen;
    // FuelleBlockStimmen fills the block voice list and returns its size; the tracks are read from
    // index 1.
    const int anzahl = k.FuelleBlockStimmen();
    for (int i = 1; i <= anzahl; ++i)
        stimmen.push_back(k.GetBlockStimmen().GetSpur(i));
    // Without block voices the current voice stands in, so the list is never empty.
    if (stimmen.empty()) stimmen.push_back(k.GetAktStimme());
    return stimmen;
}

bool IstBlocktaste(TNotenfenster& f, const TTaste& taste) {
    if (IstBlockpfeil(taste)) return true;
    // Delete counts as a block key only while a mark exists.
    return taste.Name == "Del" && !taste.Shift && !taste.Strg && Markierung(*f.GetKomposition());
}

bool Blocktaste(TNotenfenster& f, const TTaste& taste) {
    if (taste.Name == "Right") return BlockNachRechts(f);
    if (taste.Name == "Left") return BlockNachLinks(f);
    if (taste.Name == "Down") return BlockZeile(f, +1);
    if (taste.Name == "Up") return BlockZeile(f, -1);
    if (taste.Name == "Del") return LoescheBlock(f);
    return false;
}

void BlockAufheben(TNotenfenster& f) {
    TKomposition& k = *f.GetKomposition();
    if (!Markierung(k)) return;
    k.SetMarkierung(nullptr, -1);
    f.GetAnzeige().CursorNeuZeichnen();
}

bool MarkiereGezogenenBlock(TNotenfenster& f, const TNotenTreffer& druck,
                            const TNotenTreffer& loslassen) {
    TKomposition* k = f.GetKomposition();
    // A drag is ignored while an edit runs, when either end has no slice, or when the pressed
    // voice cannot be made current.
    if (!k || f.BearbeitungLaeuft() || !druck.Slice || !loslassen.Slice) return false;
    if (!k->SetAktStimme(druck.Stimme)) return false;
    // A release before the press is a backward drag; release and press on the same slice count as
    // forward.
    const bool vorwaerts = !KommtNach(loslassen.Slice, druck.Slice);
    T_PS* anfang = vorwaerts ? druck.Slice : loslassen.Slice;
    T_PS* letzte = vorwaerts ? loslassen.Slice : druck.Slice;
    f.SetzeAktCursor(anfang);
    if (anfang == letzte) {
        BlockAufheben(f);
        return true;
    }
    // Danach puts the end past the later note's entry in the pressed voice, so that note lies
    // inside the block.
    return Markiere(f, Danach(letzte, druck.Stimme));
}
