// The position and note records, the note data of a slice and the ornament
// fragment list.
#include "files/Datensaetze.h"
#include "model/Note.h"
#include "model/NotenDaten.h"
#include "model/VerzFragmentListe.h"

namespace {
constexpr uint8_t KennungFragment = 'F';
constexpr uint8_t KennungNote = 'N';
constexpr uint8_t KennungAkkordnote = 'H';
constexpr uint8_t KennungAkkordfragment = 'A';
constexpr uint8_t KennungVerzierung = 'V';
constexpr uint8_t KennungSonderbyte = 128;
constexpr int32_t LangerNotenwert = -7; // the value follows as a long under n
// At most four entries of a slice are stored. Once 200 entries have been counted, further note and
// fragment tags are ignored without reading their payload.
constexpr int MaxEintraegeGelesen = 4;
constexpr int MaxEintraegeUeberlesen = 200;
// The beam word keeps the low 16 bits. Bits from 16 up travel in the Balkenart extension.
constexpr uint32_t BalkenwortMaske = 0xFFFF;
constexpr int BalkenErweiterungShift = 16;

void ByteWenn(TSchreibpuffer& aus, bool bedingung, uint8_t tag, int wert) {
    if (!bedingung) return;
    aus.ByteItem(tag, wert);
}

// The flags as written: with the accidental-keeping option an accidental
// counts as set by hand, on the written record only.
uint32_t GeschriebeneFlags(const TPartiturSchreiber& s, const TNotenPlatz& p) {
    uint32_t flags = p.GetFlagsZumSpeichern();
    // The extra bits are added to the written value only; the slot's own flags are not changed.
    if (s.Optionen.VorzeichenBehalten && p.Vorzeichen != 0) flags |= Vorgabe::VorzeichenGesetzt;
    if (s.Optionen.VorzeichenBehalten && p.Vorzeichen2 != 0) flags |= Vorgabe::Vorzeichen2;
    return flags;
}

// A chord tone is written nested as a full record under 'H' when it is a note, or 'A' otherwise.
// The reader maps these to the note and fragment forms of LiesEintrag.
void SchreibeAkkordton(TPartiturSchreiber& s, const TNotenPlatz& ton) {
    if (const TNote* note = ton.AlsNote()) {
        s.Aus.Kennung(KennungAkkordnote);
        SchreibeNote(s, *note);
    } else {
        s.Aus.Kennung(KennungAkkordfragment);
        SchreibeNotenPlatz(s, ton);
    }
}

// Beam word: the form's 16 bits, with bits above in an item of our own.
void SchreibeBalkenflags(TPartiturSchreiber& s, uint32_t balkenflags) {
    // Nothing is written for zero. For example, 0x30005 writes '\' with 0x0005 and then an
    // extension holding 3.
    if (balkenflags == 0) return;
    s.Aus.Kennung('\\');
    s.Aus.Word(balkenflags & BalkenwortMaske);
    if (const uint32_t rest = balkenflags >> BalkenErweiterungShift; rest != 0)
        s.Erweiterung(Erweiterung::Balkenart, rest, 1);
}

void HaengeAkkordtonAn(TNotenPlatz& platz, std::unique_ptr<TNotenPlatz> ton) {
    // Tones beyond MaxAkkordtoene are still read, so the data stays in step, but they are then
    // discarded.
    if (platz.getAnzAkkordToene() < MaxAkkordtoene) platz.appendAkkordtonVerweis(std::move(ton));
}

// 'N' builds a TNote. Every other tag builds a plain slot.
std::unique_ptr<TNotenPlatz> LiesEintrag(TPartiturLeser& l, uint8_t art) {
    if (art == KennungNote) {
        auto note = std::make_unique<TNote>();
        LiesNote(l, *note);
        return note;
    }
    auto platz = std::make_unique<TNotenPlatz>();
    LiesNotenPlatz(l, *platz);
    return platz;
}

// Tag, then one index byte, then the record. The index is the voice number for slice data and the
// position for ornament lists.
void SchreibeEintrag(TPartiturSchreiber& s, const TNotenPlatz& platz, int index) {
    const TNote* note = platz.AlsNote();
    s.Aus.Kennung(note ? KennungNote : KennungFragment);
    s.Aus.Byte(index);
    if (note) SchreibeNote(s, *note);
    else SchreibeNotenPlatz(s, platz);
}
} // namespace

void SchreibeNotenPlatz(TPartiturSchreiber& s, const TNotenPlatz& p) {
    TSchreibpuffer& aus = s.Aus;
    // The fragment value is always written. The other items depend on flags or non-zero values.
    aus.ShortItem('f', p.Fragmentwert);
    const uint32_t flags = GeschriebeneFlags(s, p);
    auto gesetzt = [&](uint32_t bit) { return (flags & bit) != 0; };
    // Word stores only the low 16 bits of the flags.
    if (flags != 0) {
        aus.Kennung('d');
        aus.Word(flags);
    }
    // Both accidental bytes are written when either their own bit or VorzeichenGezeigt is set.
    ByteWenn(aus, gesetzt(Vorgabe::VorzeichenGesetzt | Vorgabe::VorzeichenGezeigt), 'v', p.Vorzeichen);
    ByteWenn(aus, gesetzt(Vorgabe::Vorzeichen2 | Vorgabe::VorzeichenGezeigt), 'e', p.Vorzeichen2);
    ByteWenn(aus, gesetzt(Vorgabe::Balken), 'b', p.Balken);
    ByteWenn(aus, gesetzt(Vorgabe::Hals), 'h', p.Notenhals);
    ByteWenn(aus, gesetzt(Vorgabe::Vorplatz), 'p', p.Vorplatz);
    ByteWenn(aus, gesetzt(Vorgabe::Hinterplatz), 'i', p.Hinterplatz);
    ByteWenn(aus, gesetzt(Vorgabe::Zusatzwert), 'r', p.Zusatzwert);
    if (gesetzt(Vorgabe::VorzeichenGezeigt)) aus.Kennung('a');
    ByteWenn(aus, gesetzt(Vorgabe::XShift) && p.xShift != 0, '-', p.xShift);
    if (const TNotenPlatz* ton = p.GetAkkordton()) SchreibeAkkordton(s, *ton);
    ByteWenn(aus, p.HalsOffset != 0, 'o', p.HalsOffset);
    ByteWenn(aus, p.DataZahl != 0, 'z', p.DataZahl);
    if (!p.FixFragwerte.empty()) {
        // Only the first fixed fragment value is written, and the reader inserts it as a single
        // value.
        aus.ShortItem('n', p.FixFragwerte.front().Wert);
    }
    ByteWenn(aus, p.Teilung != 0, 'x', p.Teilung);
    ByteWenn(aus, p.Farbe != 0, 'c', p.Farbe);
    if (p.Haltebogen2) aus.Kennung('u');
    if (p.Haltebogen1) aus.Kennung('^');
    SchreibeBalkenflags(s, p.Balkenflags);
    aus.Kennung(Datensatzende);
}

void LiesNotenPlatz(TPartiturLeser& l, TNotenPlatz& p) {
    TLesepuffer& ein = l.Ein;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'f': {
            const int32_t wert = ein.Short();
            // Positive values pass through l.Verdoppelt; zero and negative values are kept as
            // read.
            p.Fragmentwert = wert >= 1 ? l.Verdoppelt(wert) : wert;
            break;
        }
        // The ATon bit is cleared whatever the file holds.
        case 'd': p.Flags = ein.Word() & ~Vorgabe::ATon; break;
        case 'v': p.Vorzeichen = ein.Byte(); break;
        case 'e': p.Vorzeichen2 = ein.Byte(); break;
        case 'b': p.Balken = ein.Byte(); break;
        case 'h': p.Notenhals = ein.Byte(); break;
        // Signed offsets are read with SByte, so a byte such as 255 becomes -1.
        case 'p': p.Vorplatz = ein.SByte(); break;
        case 'i': p.Hinterplatz = ein.SByte(); break;
        case 'r': p.Zusatzwert = ein.Byte(); break;
        case 'a': p.ZeichenAnzeigen = 1; break;
        case '-': p.xShift = ein.SByte(); break;
        case KennungAkkordnote:
        case KennungAkkordfragment:
            HaengeAkkordtonAn(p, LiesEintrag(l, tag == KennungAkkordnote ? KennungNote : KennungFragment));
            break;
        case 'o': p.HalsOffset = ein.SByte(); break;
        case 'z': p.DataZahl = ein.Byte(); break;
        case 'n': {
            const int32_t wert = ein.Short();
            p.InsertFixFragwert(wert > 0 ? l.Verdoppelt(wert) : wert, 1, 0);
            break;
        }
        case 'x': p.Teilung = ein.Byte(); break;
        case 'c': p.Farbe = ein.Byte(); break;
        case 'u': p.Haltebogen2 = 1; break;
        case '^': p.Haltebogen1 = 1; break;
        case '\\': p.Balkenflags = ein.Word(); break;
        case Erweiterung::Balkenart:
            // Keeps the low 16 bits from the '\' item and puts the extension above them. This
            // relies on '\' coming first, as SchreibeBalkenflags orders it.
            p.Balkenflags = (p.Balkenflags & BalkenwortMaske) |
                            (l.LiesErweiterung(1) << BalkenErweiterungShift);
            break;
        default: break;
        }
    });
}

void SchreibeNote(TPartiturSchreiber& s, const TNote& note) {
    TSchreibpuffer& aus = s.Aus;
    SchreibeNotenPlatz(s, note);
    // Values outside ±32767 write the marker -7 as the short and the full value under 'n'. For
    // example, 40000 writes -7 and then 'n' 40000. A genuine -7 is written as it is; no 'n'
    // follows, so the reader keeps -7.
    const bool langerWert = note.Notenwert > 32767 || note.Notenwert < -32767;
    aus.Short(langerWert ? LangerNotenwert : note.Notenwert);
    aus.Short(note.MidiKuerzung);
    aus.Byte(note.Tonhoehe);
    aus.Byte(note.Lautstaerke);
    aus.Byte(note.Artikulation);
    aus.Byte(note.Saite);
    aus.Byte(note.Fingersatz);
    // 'a' and 'k' are always written, so the reader always finds both.
    aus.ShortItem('a', note.Nachschlag);
    aus.ByteItem('k', note.Kopfform);
    // The ornament is written as a complete note record of its own and read back recursively.
    if (const TVerziehrNote* verzierung = note.GetVerzierung()) {
        aus.Kennung(KennungVerzierung);
        SchreibeNote(s, *verzierung);
    }
    ByteWenn(aus, note.Artikulation2 != 0, '2', note.Artikulation2);
    if (langerWert) {
        aus.Kennung('n');
        aus.Long(note.Notenwert);
    }
    ByteWenn(aus, note.Artikulationsverschiebung != 0, '@', note.Artikulationsverschiebung);
    // Only values above 2 are stored; smaller ones are lost on a round trip.
    ByteWenn(aus, note.Kopfverschiebung > 2, '*', note.Kopfverschiebung);
    ByteWenn(aus, note.GetSonderbyte() != 0, KennungSonderbyte, note.GetSonderbyte());
    aus.Kennung(Datensatzende);
}

void LiesNote(TPartiturLeser& l, TNote& note) {
    TLesepuffer& ein = l.Ein;
    // The order mirrors SchreibeNote: the slot record first, then the fixed fields, then the
    // tagged items.
    LiesNotenPlatz(l, note);
    const int32_t wert = ein.Short();
    note.Notenwert = wert > 0 ? l.Verdoppelt(wert) : wert;
    note.MidiKuerzung = ein.Short();
    note.Tonhoehe = ein.SByte();
    note.Lautstaerke = ein.Byte();
    note.Artikulation = ein.Byte();
    note.Saite = ein.Byte();
    note.Fingersatz = ein.Byte();
    // Only the marker value lets a later 'n' replace Notenwert. An 'n' after any other short is
    // read and ignored.
    const bool langerWert = wert == LangerNotenwert;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'a': note.Nachschlag = ein.Short(); break;
        case 'k': note.Kopfform = ein.Byte(); break;
        case KennungVerzierung: {
            auto verzierung = std::make_unique<TVerziehrNote>();
            LiesNote(l, *verzierung);
            note.AppendVerzierung(std::move(verzierung));
            break;
        }
        case '2': note.Artikulation2 = ein.Byte(); break;
        case 'n': {
            const int32_t lang = ein.Long();
            if (langerWert) note.Notenwert = lang >= 1 ? l.Verdoppelt(lang) : lang;
            break;
        }
        case '@': note.Artikulationsverschiebung = ein.SByte(); break;
        case '*': note.Kopfverschiebung = ein.Byte(); break;
        case KennungSonderbyte: note.SetSonderbyte(ein.Byte()); break;
        default: break;
        }
    });
}

// One entry per occupied voice, with the voice number as its index byte.
void SchreibeNotenDaten(TPartiturSchreiber& s, const TNotenDaten& daten) {
    for (int v = 1; v <= Stimmzahl; ++v)
        if (const TNotenPlatz* platz = daten.GetPlatz(v)) SchreibeEintrag(s, *platz, v);
    s.Aus.Kennung(Datensatzende);
}

std::unique_ptr<TNotenDaten> LiesNotenDaten(TPartiturLeser& l) {
    auto daten = std::make_unique<TNotenDaten>();
    int eintraege = 0;
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungNote && tag != KennungFragment) return;
        if (eintraege >= MaxEintraegeUeberlesen) return;
        const int stimme = l.Ein.Byte();
        auto platz = LiesEintrag(l, tag);
        // Entries with voice 0 or above Stimmzahl are parsed and then dropped, but they still
        // count toward the four that may be stored.
        if (++eintraege <= MaxEintraegeGelesen && stimme >= 1 && stimme <= Stimmzahl)
            daten->SetPlatz(stimme, std::move(platz));
    });
    // Returns null when no voice was stored, even if entries were read.
    if (daten->IstLeer()) return nullptr;
    return daten;
}

void SchreibeVerzFragmentListe(TPartiturSchreiber& s, const TVerzFragmentListe& liste) {
    for (int nr = 1; nr <= liste.GetAnzahl(); ++nr) SchreibeEintrag(s, *liste.GetEintrag(nr), nr);
    s.Aus.Kennung(Datensatzende);
}

void LiesVerzFragmentListe(TPartiturLeser& l, TVerzFragmentListe& liste) {
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungNote && tag != KennungFragment) return;
        l.Ein.Byte(); // the index: entries are kept in the order read
        liste.Append(LiesEintrag(l, tag));
    });
}
