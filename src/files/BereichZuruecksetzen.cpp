// Putting a range snapshot back. Every copied slice returns to the live
// slice it was copied from when that slice is still in the range (in the
// copy's order); a slice the edit added or split off is removed, and a slice
// the edit removed comes back as a new one. Slices keep their identity where
// they can, so that cursors, marks and older snapshots pointing at them stay
// valid, and the range ends up with the copy's slices and content exactly.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/KompositionNachLesen.h"
#include "files/Rueckgaengig.h"
#include "files/Sicherung.h"
#include "files/Slicelauf.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"

namespace {
void PruefeBereich(const TKomposition& k, const TSicherung& sicherung) {
    T_PS* anfang = sicherung.GetBereichsanfang();
    T_PS* danach = sicherung.GetBereichsende();
    const bool gueltig = LiegtInKette(k.GetErsterPlatz(), anfang) && anfang->IstTaktanfang() &&
                         (!danach || AbstandInKette(anfang, danach) > 0);
    if (!gueltig) throw EMetasatzException("Rückgängig: der gesicherte Bereich ist nicht mehr in der Partitur");
}

std::vector<T_PS*> Bereichsslices(T_PS* anfang, const T_PS* danach) {
    std::vector<T_PS*> slices;
    for (T_PS* s = anfang; s && s != danach; s = s->Nachfolger()) slices.push_back(s);
    return slices;
}

// For each copied slice the live slice that takes its content back, or none
// (a new one). Matches keep the chain's order; the range start always
// matches the copy's first slice.
std::vector<T_PS*> Zuordnung(const std::vector<T_PS*>& live, const std::vector<const T_PS*>& herkunft) {
    std::unordered_map<const T_PS*, size_t> stelle;
    for (size_t i = 0; i < live.size(); ++i) stelle.emplace(live[i], i);
    std::vector<T_PS*> ziele(herkunft.size(), nullptr);
    size_t naechste = 0;
    for (size_t i = 0; i < herkunft.size(); ++i) {
        const auto gefunden = i == 0 ? stelle.find(live.front()) : stelle.find(herkunft[i]);
        if (gefunden == stelle.end() || gefunden->second < naechste) continue;
        ziele[i] = live[gefunden->second];
        naechste = gefunden->second + 1;
    }
    return ziele;
}

// Cursor and mark let go of the slices that may be removed.
void RaeumeBereich(TKomposition& k, const std::vector<T_PS*>& live) {
    auto liegtIn = [&](const T_PS* s) { return std::find(live.begin(), live.end(), s) != live.end(); };
    if (liegtIn(k.GetCursorPlatz())) k.SetAktPlatz(live.front());
    if (liegtIn(k.Markierung)) k.SetMarkierung(nullptr, -1);
}

void EntferneNachfolger(T_PS& vorher) {
    std::unique_ptr<T_PS> weg = vorher.TrenneNachfolger();
    std::unique_ptr<T_PS> rest = weg->TrenneNachfolger();
    weg.reset();
    vorher.HaengeAn(std::move(rest));
}

// Removes the live slices no copied slice returns to; refused ("DS") before
// anything changes when one of them is in use.
void EntferneUeberzaehlige(const std::vector<T_PS*>& live, const std::vector<T_PS*>& ziele) {
    const std::unordered_set<const T_PS*> bleiben(ziele.begin(), ziele.end());
    std::vector<T_PS*> weg;
    for (T_PS* s : live)
        if (!bleiben.count(s)) weg.push_back(s);
    for (const T_PS* s : weg)
        if (s->Sperre > 0) throw EMetasatzException("DS");
    for (T_PS* s : weg) EntferneNachfolger(*s->Vorgaenger());
}

void UebertrageKopie(T_PS& kopie, const std::vector<T_PS*>& ziele) {
    T_PS* vorher = nullptr;
    size_t i = 0;
    for (T_PS* quelle = &kopie; quelle; quelle = quelle->Nachfolger(), ++i) {
        T_PS* ziel = i < ziele.size() ? ziele[i] : nullptr;
        if (!ziel) {
            vorher->HaengeAn(std::make_unique<T_PS>());
            ziel = vorher->Nachfolger();
        }
        UebernimmInhalt(*ziel, *quelle);
        vorher = ziel;
    }
}

T_PS* SliceBeiAbstand(T_PS* anfang, int64_t gesucht) {
    int64_t abstand = 0;
    for (T_PS* s = anfang; s && abstand <= gesucht; s = s->Nachfolger()) {
        if (abstand == gesucht) return s;
        abstand += s->Dauer;
    }
    return anfang;
}

// Setting the cursor to the slice it is on would step a chord tone.
void SetzeCursor(TKomposition& k, T_PS* s) {
    if (k.GetCursorPlatz() != s) k.SetAktPlatz(s);
}
} // namespace

T_PS* SetzeBereichZurueck(TKomposition& k, TSicherung& sicherung) {
    sicherung.GibFrei();
    PruefeBereich(k, sicherung);
    T_PS* anfang = sicherung.GetBereichsanfang();
    const std::vector<T_PS*> live = Bereichsslices(anfang, sicherung.GetBereichsende());
    RaeumeBereich(k, live);
    const std::vector<T_PS*> ziele = Zuordnung(live, sicherung.GetHerkunft());
    EntferneUeberzaehlige(live, ziele);

    std::unique_ptr<T_PS> kopie = sicherung.NimmSlices();
    UebertrageKopie(*kopie, ziele);
    FreigebenIterativ(std::move(kopie));

    VerknuepfeTakte(k.GetErsterPlatz());
    VerknuepfeFragmente(k.GetErsterPlatz());
    k.TeilindexAktualisieren();
    const int64_t cursor = sicherung.GetCursorabstand();
    if (cursor >= 0) SetzeCursor(k, SliceBeiAbstand(anfang, cursor));
    else if (LiegtInKette(k.GetErsterPlatz(), sicherung.GetCursor())) SetzeCursor(k, sicherung.GetCursor());
    return anfang;
}
