// Putting a range snapshot back. Every copied slice returns to the live
// slice it was copied from when that slice is still in the range (in the
// copy's order); a slice the edit added or split off is removed, and a slice
// the edit removed comes back as a new one. Slices keep their identity where
// they can, so that cursors, marks and older snapshots pointing at them stay
// valid, and the range ends up with the copy's slices and content exactly.
#include <algorithm>
#include <cstdint>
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
    if (!gueltig)
        throw EMetasatzException(
            "Rückgängig: der gesicherte Bereich ist nicht mehr in der Partitur");
}

std::vector<T_PS*> Bereichsslices(T_PS* anfang, const T_PS* danach) {
    std::vector<T_PS*> slices;
    for (T_PS* s = anfang; s && s != danach; s = s->Nachfolger())
        slices.push_back(s);
    return slices;
}

// A slice in use by anything but the cursor and the mark (which move away).
bool InBenutzung(const TKomposition& k, const T_PS* s) {
    const int eigene = (s == k.GetCursorPlatz() ? 1 : 0) + (s == k.Markierung ? 1 : 0);
    return s->Sperre > eigene;
}

// A copied slice found again in the live range: its place in the copy and
// in the range, and how much keeping it counts.
struct TTreffer {
    size_t Kopie = 0, Live = 0;
    int64_t Gewicht = 0;
};

// The matches kept: increasing in both orders, of greatest weight. A slice
// the edit freed may have left its address to a new slice elsewhere in the
// range, so a match can be false and out of order; a slice in use weighs
// more than all others together, so that no false match pushes it out.
std::vector<TTreffer> Beste(const std::vector<TTreffer>& treffer, size_t anzLive) {
    // best[i]: weight of the best chain ending with treffer[i]; the chains
    // ending before a live place are kept as a prefix maximum (Fenwick tree).
    std::vector<int64_t> best(treffer.size(), 0);
    std::vector<size_t> vorher(treffer.size(), SIZE_MAX);
    std::vector<std::pair<int64_t, size_t>> baum(anzLive + 1, {0, SIZE_MAX});
    for (size_t i = 0; i < treffer.size(); ++i) {
        std::pair<int64_t, size_t> davor{0, SIZE_MAX};
        for (size_t p = treffer[i].Live; p > 0; p -= p & (~p + 1))
            davor = std::max(davor, baum[p]);
        best[i] = davor.first + treffer[i].Gewicht;
        vorher[i] = davor.second;
        for (size_t p = treffer[i].Live + 1; p <= anzLive; p += p & (~p + 1))
            baum[p] = std::max(baum[p], std::make_pair(best[i], i));
    }
    std::vector<TTreffer> kette;
    size_t letzter = SIZE_MAX;
    for (size_t i = 0; i < treffer.size(); ++i)
        if (letzter == SIZE_MAX || best[i] > best[letzter]) letzter = i;
    for (size_t i = letzter; i != SIZE_MAX; i = vorher[i])
        kette.push_back(treffer[i]);
    return kette;
}

// For each copied slice the live slice that takes its content back, or none
// (a new one). Matches keep the chain's order; the range start always
// matches the copy's first slice.
std::vector<T_PS*> Zuordnung(const TKomposition& k, const std::vector<T_PS*>& live,
                             const std::vector<const T_PS*>& herkunft) {
    std::unordered_map<const T_PS*, size_t> stelle;
    for (size_t i = 1; i < live.size(); ++i)
        stelle.emplace(live[i], i);
    const auto gewicht = static_cast<int64_t>(live.size()) + 1;
    std::vector<TTreffer> treffer;
    for (size_t i = 1; i < herkunft.size(); ++i)
        if (const auto gefunden = stelle.find(herkunft[i]); gefunden != stelle.end())
            treffer.push_back(
                {i, gefunden->second, InBenutzung(k, live[gefunden->second]) ? gewicht : 1});
    std::vector<T_PS*> ziele(std::max<size_t>(herkunft.size(), 1), nullptr);
    ziele.front() = live.front();
    for (const TTreffer& t : Beste(treffer, live.size()))
        ziele[t.Kopie] = live[t.Live];
    return ziele;
}

// Cursor and mark let go of the slices that may be removed.
void RaeumeBereich(TKomposition& k, const std::vector<T_PS*>& live) {
    auto liegtIn = [&](const T_PS* s) {
        return std::find(live.begin(), live.end(), s) != live.end();
    };
    if (liegtIn(k.GetCursorPlatz())) k.SetAktPlatz(live.front());
    if (liegtIn(k.Markierung)) k.SetMarkierung(nullptr, -1);
}

void EntferneNachfolger(T_PS& vorher) {
    std::unique_ptr<T_PS> weg = vorher.TrenneNachfolger();
    std::unique_ptr<T_PS> rest = weg->TrenneNachfolger();
    weg.reset();
    vorher.HaengeAn(std::move(rest));
}

// The live slices no copied slice returns to.
std::vector<T_PS*> Ueberzaehlige(const std::vector<T_PS*>& live, const std::vector<T_PS*>& ziele) {
    const std::unordered_set<const T_PS*> bleiben(ziele.begin(), ziele.end());
    std::vector<T_PS*> weg;
    for (T_PS* s : live)
        if (!bleiben.count(s)) weg.push_back(s);
    return weg;
}

// A slice in use cannot be removed: refused ("DS") before anything changes.
void PruefeSperren(const TKomposition& k, const std::vector<T_PS*>& weg) {
    for (const T_PS* s : weg)
        if (InBenutzung(k, s)) throw EMetasatzException("DS");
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
    const std::vector<T_PS*> ziele = Zuordnung(k, live, sicherung.GetHerkunft());
    const std::vector<T_PS*> weg = Ueberzaehlige(live, ziele);
    PruefeSperren(k, weg);
    RaeumeBereich(k, live);
    for (T_PS* s : weg)
        EntferneNachfolger(*s->Vorgaenger());

    std::unique_ptr<T_PS> kopie = sicherung.NimmSlices();
    UebertrageKopie(*kopie, ziele);
    FreigebenIterativ(std::move(kopie));

    VerknuepfeTakte(k.GetErsterPlatz());
    VerknuepfeFragmente(k.GetErsterPlatz());
    k.TeilindexAktualisieren();
    const int64_t cursor = sicherung.GetCursorabstand();
    if (cursor >= 0)
        SetzeCursor(k, SliceBeiAbstand(anfang, cursor));
    else if (LiegtInKette(k.GetErsterPlatz(), sicherung.GetCursor()))
        SetzeCursor(k, sicherung.GetCursor());
    return anfang;
}
