/*
 * Works out, for one voice and one bar, which slice draws each notated piece and what value that
 * piece shows. The bar is cut into its slices with their tick offsets from the bar start, each
 * piece from Notationsstuecke is matched to the slice at its offset, and following pieces of the
 * same note that start where no slice begins are merged into it. TTaktanteilLeser keeps the map of
 * the last bar it was asked about, so reading a voice slice after slice builds each bar's map
 * once.
 */
#include "engraving/Taktanteil.h"

#include <vector>

#include "model/Navigation.h"
#include "model/Notationsstuecke.h"
#include "model/Note.h"
#include "model/Slice.h"

namespace {
// A slice together with its offset in ticks from the bar start.
struct TSliceImTakt {
    const T_PS* Slice;
    int32_t Versatz;
};

// Takes slices from taktanfang up to, not including, the next bar start; the loop test lets
// taktanfang itself through although it is a bar start. folgetakt receives that next bar start, or
// null at the piece's end. Example: durations 480, 240, 240 give offsets 0, 480, 720.
std::vector<TSliceImTakt> SlicesDesTakts(const T_PS& taktanfang, const T_PS*& folgetakt) {
    std::vector<TSliceImTakt> slices;
    int32_t versatz = 0;
    const T_PS* p = &taktanfang;
    for (; p && (p == &taktanfang || !p->IstTaktanfang()); p = p->Nachfolger()) {
        slices.push_back({p, versatz});
        versatz += p->Dauer;
    }
    folgetakt = p;
    return slices;
}

// True when the voice's place at the next bar start holds no note of its own but refers back to
// `note`, so the note carries over the bar line. A null folgetakt or a missing place gives false.
bool GehtInDenNaechstenTakt(const T_PS* folgetakt, int stimme, const TNote* note) {
    const TNotenPlatz* danach = folgetakt ? folgetakt->GetPlatz(stimme) : nullptr;
    return danach && !danach->AlsNote() && danach->GetNotenVerweis() == note;
}
} // namespace

// A piece is drawn at the slice where it begins. Where the slices lack one
// (a score whose voice was not regrouped since), the piece joins the one
// before it, so that the note's time is always shown whole.
std::map<const T_PS*, TTaktanteil> Taktanteile(const T_PS& taktanfang, int stimme) {
    const std::vector<TNotationsstueck> stuecke = Notationsstuecke(&taktanfang, stimme);
    const T_PS* folgetakt = nullptr;
    const std::vector<TSliceImTakt> slices = SlicesDesTakts(taktanfang, folgetakt);
    // emplace keeps the first slice at an offset, so if two slices share one, the earlier slice
    // draws the piece.
    std::map<int32_t, const T_PS*> sliceBei;
    for (const TSliceImTakt& s : slices)
        sliceBei.emplace(s.Versatz, s.Slice);

    std::map<const T_PS*, TTaktanteil> anteile;
    // Each pass handles one run of pieces, and i jumps to the run's end.
    for (size_t i = 0; i < stuecke.size();) {
        const TNotationsstueck& erstes = stuecke[i];
        const auto slice = sliceBei.find(erstes.Versatz);
        const TNote* note = erstes.Note;
        int32_t wert = erstes.Wert;
        size_t j = i + 1;
        // A following piece of the same note joins the run only when no slice starts at its
        // offset. Example: pieces of 240 and 240 with no slice at the second offset give wert 480.
        for (; j < stuecke.size() && stuecke[j].Note == note && !sliceBei.count(stuecke[j].Versatz);
             ++j)
            wert += stuecke[j].Wert;
        // The note goes on after this run either in a later piece of this bar, which then has its
        // own slice, or, after the bar's last piece, at the next bar start.
        const bool weiter =
            (j < stuecke.size() && stuecke[j].Note == note) ||
            (j == stuecke.size() && GehtInDenNaechstenTakt(folgetakt, stimme, note));
        // A run with no note, or whose first piece starts at no slice, records nothing.
        if (note && slice != sliceBei.end()) {
            // A note shown whole keeps its own value (tuplets count in it).
            const bool ganz = slice->second->GetNote(stimme) == note && !weiter;
            // Otherwise the summed ticks of the run are shown.
            anteile[slice->second] = {note, ganz ? note->Notenwert : wert, weiter};
        }
        i = j;
    }
    return anteile;
}

TTaktanteil TaktanteilBei(const T_PS& slice, int stimme) {
    return TTaktanteilLeser(stimme).Bei(slice);
}

TTaktanteil TTaktanteilLeser::Bei(const T_PS& slice) {
    // A bar start is its own bar; any other slice asks GetTaktanfang, and a null answer gives an
    // empty share.
    const T_PS* takt = slice.IstTaktanfang() ? &slice : GetTaktanfang(&slice);
    if (!takt) return {};
    // The map is rebuilt only on a change of bar; going back to an earlier bar builds it again.
    if (takt != takt_) {
        anteile_ = Taktanteile(*takt, stimme_);
        takt_ = takt;
    }
    const auto it = anteile_.find(&slice);
    return it == anteile_.end() ? TTaktanteil{} : it->second;
}
