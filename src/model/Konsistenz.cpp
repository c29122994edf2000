/*
 * Checks a composition's structure and answers a message for the first fault found, naming the
 * slice and bar where it can, or no message when every check passes. PruefeKonsistenz resets the
 * step counter and then runs the passes in a fixed order: the chain links, the cursor and mark
 * references, the slices and bar links, and last the note data voice by voice. The list of slices
 * filled by the first pass feeds all later passes. The list of places filled by the slice pass is
 * indexed by the note pass. A chain running in a circle throws instead of answering a message.
 */
#include "model/Konsistenz.h"

#include <array>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/Schrittzaehler.h"

namespace {
using Befund = std::optional<std::string>;

// Where a slice lies, for the messages: its number in the chain and its bar.
struct TOrt {
    int Platz = 0; // 1-based index in the chain
    int Takt = 0;  // 1-based bar number (0 before the first bar start)
};

// Formats a place, e.g. {3, 1} becomes "slice 3 (bar 1)".
std::string Ort(const TOrt& ort) {
    std::ostringstream text;
    text << "slice " << ort.Platz << " (bar " << ort.Takt << ")";
    return text.str();
}

// The fold expression streams every argument in order, so strings and numbers mix: Meldung("slice
// ", 2, ": x") gives "slice 2: x".
template <class... Teile> std::string Meldung(const Teile&... teile) {
    std::ostringstream text;
    (text << ... << teile);
    return text.str();
}

// Pass 1: the links. Walks with counted steps and remembers every slice, so
// that a chain running in a circle raises "Loop" as soon as a slice comes
// round a second time; then the predecessor links are compared.
Befund PruefeKette(const T_PS* kopf, std::vector<const T_PS*>& kette) {
    std::unordered_set<const T_PS*> gesehen;
    for (const T_PS* s = kopf; s; s = GetNachfolger(s)) {
        // insert answers false in .second when the slice was already seen, which means the walk
        // came round to it again.
        if (!gesehen.insert(s).second) throw EMetasatzException("Loop");
        kette.push_back(s);
    }
    // kopf is never null here, since PruefeKonsistenz handles the empty chain before this pass
    // runs.
    if (kopf->Vorgaenger()) return "the head of the chain has a predecessor";
    // Starts at 1 because the head was checked on its own; the message adds 1 to give a 1-based
    // slice number.
    for (size_t i = 1; i < kette.size(); ++i)
        if (kette[i]->Vorgaenger() != kette[i - 1])
            return Meldung("slice ", i + 1,
                           ": its predecessor link does not point at the slice before it");
    return std::nullopt;
}

// The bar that owns the part record in force at a bar (as the chain
// operations keep it).
const TTaktInfo* TeilanfangFuer(const TTaktInfo* takt) {
    if (!takt) return nullptr;
    return takt->Teil ? takt : takt->Teilanfang;
}

// Pass 2: slices and bars.
Befund PruefeSlicesUndTakte(const std::vector<const T_PS*>& kette, std::vector<TOrt>& orte) {
    // front() needs a non-empty list, which the chain pass always delivers for a non-null head.
    if (!kette.front()->IstTaktanfang()) return "slice 1: the first slice is not a bar start";
    const TTaktInfo* vorigerTakt = nullptr;
    int takt = 0;
    for (size_t i = 0; i < kette.size(); ++i) {
        const T_PS* s = kette[i];
        if (s->TaktInfo) {
            // Every bar start raises the bar number. Since slice 1 must be a bar start, every
            // slice gets a bar number of at least 1.
            ++takt;
            const TTaktInfo& info = *s->TaktInfo;
            const TOrt ort{static_cast<int>(i + 1), takt};
            if (info.VorigerTakt != vorigerTakt)
                return Ort(ort) + ": the bar's link to the previous bar is wrong";
            // The part start a bar should carry is its own record if it has one, otherwise the one
            // in force at the previous bar. A first bar without a record therefore expects
            // nullptr.
            const TTaktInfo* teil = info.Teil ? &info : TeilanfangFuer(vorigerTakt);
            if (info.Teilanfang != teil)
                return Ort(ort) + ": the bar's link to the start of its part is wrong";
            vorigerTakt = &info;
        }
        // One place is pushed per slice before its own checks run. A fault returns at once, so a
        // shortened list never reaches the note pass.
        const TOrt ort{static_cast<int>(i + 1), takt};
        orte.push_back(ort);
        if (s->Dauer <= 0)
            return Meldung(Ort(ort), ": the duration ", s->Dauer, " is not positive");
        if (s->Sperre < 0 || s->Sperre > 255)
            return Meldung(Ort(ort), ": the use count ", s->Sperre, " lies outside 0..255");
    }
    return std::nullopt;
}

// What one voice is doing while the chain is walked.
struct TStimmlage {
    int64_t Ende = 0;            // time up to which the last entry covers
    int EintragPlatz = -1;       // index of the slice of the last entry
    const TNote* Note = nullptr; // the note whose entries are running
    int NotePlatz = -1;          // index of its slice
    int64_t Summe = 0;           // fragment values of that note so far
};

// The note's chord tones (the tones a fragment's chord positions may point at).
std::unordered_set<const TNotenPlatz*> Akkordtoene(const TNote& note) {
    std::unordered_set<const TNotenPlatz*> toene;
    for (const TNotenPlatz* t = note.GetAkkordton(); t; t = t->GetAkkordton())
        toene.insert(t);
    return toene;
}

std::string Eintrag(int stimme, const TOrt& ort) {
    return Meldung("voice ", stimme, ", ", Ort(ort));
}

// Pass 3: the note data, voice by voice.
Befund PruefeNoten(const std::vector<const T_PS*>& kette, const std::vector<TOrt>& orte) {
    // Every live note, with its voice.
    std::unordered_map<const TNotenPlatz*, int> noten;
    // Maps each note to its voice; on a repeated note emplace keeps the voice where it was first
    // met.
    for (const T_PS* s : kette)
        for (int v = 1; v <= Stimmzahl; ++v)
            if (const TNote* note = s->GetNote(v)) noten.emplace(note, v);

    // Index 0 stays unused, so voices 1..Stimmzahl index the array directly.
    std::array<TStimmlage, Stimmzahl + 1> lage{};
    // Closes the running note of a voice: its entries must cover its value.
    auto schliesse = [&](int v) -> Befund {
        TStimmlage& l = lage[static_cast<size_t>(v)];
        // E.g. a note of value 8 whose fragments give 4 + 2 closes with a sum of 6 and is
        // reported.
        if (l.Note && l.Summe != l.Note->GetNotenwert()) {
            return Meldung("voice ", v, ", ", Ort(orte[static_cast<size_t>(l.NotePlatz)]),
                           ": the note's value is ", l.Note->GetNotenwert(),
                           " but its fragment values add up to ", l.Summe);
        }
        l.Note = nullptr;
        l.Summe = 0;
        return std::nullopt;
    };

    int64_t zeit = 0;
    for (size_t i = 0; i < kette.size(); ++i) {
        const T_PS* s = kette[i];
        const TOrt& ort = orte[i];
        for (int v = 1; v <= Stimmzahl; ++v) {
            TStimmlage& l = lage[static_cast<size_t>(v)];
            const TNotenPlatz* eintrag = s->GetPlatz(v);
            // An entry still running when a bar start is reached crosses the bar line.
            if (s->IstTaktanfang() && l.Ende > zeit)
                return Meldung(Eintrag(v, orte[static_cast<size_t>(l.EintragPlatz)]),
                               ": the entry runs over the bar line at ", Ort(ort));
            if (!eintrag) {
                // The voice's entries stop here: a running note must be complete.
                if (l.Ende <= zeit)
                    if (Befund b = schliesse(v)) return b;
                continue;
            }
            // A new entry may only begin once the previous entry of its voice has ended.
            if (l.Ende > zeit)
                return Meldung(Eintrag(v, ort), ": the entry begins before the entry at ",
                               Ort(orte[static_cast<size_t>(l.EintragPlatz)]), " has ended");
            const int32_t wert = eintrag->GetFragmentwertReal();
            if (wert < 0)
                return Meldung(Eintrag(v, ort), ": the fragment value ", wert, " is negative");

            // A note starts a new run. The previous note is closed first, and the sum begins with
            // the note's own fragment value.
            if (const TNote* note = eintrag->AlsNote()) {
                if (Befund b = schliesse(v)) return b;
                if (note->GetNotenwert() <= 0)
                    return Meldung(Eintrag(v, ort), ": the note's value ", note->GetNotenwert(),
                                   " is not positive");
                l.Note = note;
                l.NotePlatz = static_cast<int>(i);
                l.Summe = wert;
            } else {
                const TNote* ziel = eintrag->GetNotenVerweis();
                if (!ziel) return Eintrag(v, ort) + ": the fragment points at no note";
                auto gefunden = noten.find(ziel);
                if (gefunden == noten.end())
                    return Eintrag(v, ort) +
                           ": the fragment points at a note that is not in the score";
                if (gefunden->second != v)
                    return Meldung(Eintrag(v, ort), ": the fragment points at a note of voice ",
                                   gefunden->second);
                // A fragment must belong to the running note and start exactly where the previous
                // entry ended. E.g. a note at time 0 with fragment value 4 ends at 4, so its
                // fragment must sit at time 4.
                if (ziel != l.Note || l.Ende != zeit)
                    return Eintrag(v, ort) +
                           ": the fragment does not directly continue the entries of its note";
                const auto toene = Akkordtoene(*ziel);
                // Only chord positions that are not notes themselves are checked against the
                // note's chord tones.
                for (const TNotenPlatz* t = eintrag->GetAkkordton(); t; t = t->GetAkkordton())
                    if (!t->IstNote() && !toene.count(t->GetNotenVerweis()))
                        return Eintrag(v, ort) + ": a chord position of the fragment does not "
                                                 "point at a chord tone of its note";
                l.Summe += wert;
                // Checked at each step, so an overrun is reported at the first fragment that
                // causes it rather than at closing.
                if (l.Summe > ziel->GetNotenwert())
                    return Meldung(Eintrag(v, ort),
                                   ": the fragment values exceed the note's value ",
                                   ziel->GetNotenwert());
            }
            // The voice is covered from zeit up to zeit plus the fragment value; a value of 0
            // covers nothing.
            l.Ende = zeit + wert;
            l.EintragPlatz = static_cast<int>(i);
        }
        const int64_t ende = zeit + s->Dauer;
        for (int v = 1; v <= Stimmzahl; ++v) {
            const TStimmlage& l = lage[static_cast<size_t>(v)];
            // An entry may end at a slice boundary but not within a slice. E.g. zeit 0 and Dauer 4
            // with an entry ending at 2 is a fault, while an end at 4 is fine.
            if (l.Ende > zeit && l.Ende < ende)
                return Meldung(Eintrag(v, orte[static_cast<size_t>(l.EintragPlatz)]),
                               ": the entry ends inside ", Ort(ort));
        }
        zeit = ende;
    }
    // After the walk zeit is the chain's total duration. Any entry running beyond it, or an open
    // note still short of its value, is a fault.
    for (int v = 1; v <= Stimmzahl; ++v) {
        const TStimmlage& l = lage[static_cast<size_t>(v)];
        if (l.Ende > zeit)
            return Meldung(Eintrag(v, orte[static_cast<size_t>(l.EintragPlatz)]),
                           ": the entry runs past the end of the chain");
        if (Befund b = schliesse(v)) return b;
    }
    return std::nullopt;
}

Befund PruefeVerweise(const TKomposition& k, const std::vector<const T_PS*>& kette) {
    const std::unordered_set<const T_PS*> glieder(kette.begin(), kette.end());
    // A null pointer counts as inside the chain, so an unset cursor or mark passes.
    auto liegtInKette = [&](const T_PS* s) { return !s || glieder.count(s) > 0; };
    if (!liegtInKette(k.GetCursorPlatz())) return "the cursor points at a slice outside the chain";
    if (!liegtInKette(k.GetAktTaktbeginn()))
        return "the cursor's bar start points at a slice outside the chain";
    if (k.GetAktTaktbeginn() && !k.GetAktTaktbeginn()->IstTaktanfang())
        return "the cursor's bar start is not a bar start";
    if (!liegtInKette(k.Markierung)) return "the mark points at a slice outside the chain";
    return std::nullopt;
}
} // namespace

std::optional<std::string> PruefeKonsistenz(const TKomposition& k) {
    SchrittzaehlerZuruecksetzen();
    const T_PS* kopf = k.GetErsterPlatz();
    // An empty chain is consistent only when the cursor, its bar start and the mark are all null.
    if (!kopf) {
        if (k.GetCursorPlatz() || k.GetAktTaktbeginn() || k.Markierung)
            return "the chain is empty but the cursor or the mark points at a slice";
        return std::nullopt;
    }
    std::vector<const T_PS*> kette;
    if (Befund b = PruefeKette(kopf, kette)) return b;
    // The references are checked before the slice pass, so a stray cursor is reported ahead of any
    // slice fault.
    if (Befund b = PruefeVerweise(k, kette)) return b;
    std::vector<TOrt> orte;
    orte.reserve(kette.size());
    if (Befund b = PruefeSlicesUndTakte(kette, orte)) return b;
    return PruefeNoten(kette, orte);
}
