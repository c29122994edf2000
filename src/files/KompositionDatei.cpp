// The composition record in score and template form.
#include <algorithm>
#include <vector>

#include "files/Datensaetze.h"
#include "model/NotenSystem.h"
#include "model/Werknummer.h"

namespace {
constexpr uint8_t KennungStimmen = 'B';
constexpr uint8_t KennungStimme = 'I';
constexpr uint8_t KennungSlices = 'S';
constexpr uint8_t Abschluss = ')';
constexpr uint8_t KennungFusszeile = 223;
constexpr uint8_t KennungMindestabstand = 246;
constexpr uint8_t KennungEinzelstimmensystem = 214;
// Written as the minimum distance of any voice that has no single-voice system, so every one of
// the Stimmzahl slots gets a value.
constexpr int StandardMindestabstand = 55;
// The 'C' item stores the line count in one byte, so at most 255 lines fit.
constexpr int MaxZumWerkZeilen = 255;
constexpr int GroessterShort = 32767;
// The same nibble count is passed to Erweiterung when writing and to LiesErweiterung when reading
// the cursor.
constexpr int CursorNibbles = 8;

// Pairs a tag with a member pointer so that writer and reader share one table. Text blocks are
// written in array order.
struct TTextblockFeld {
    uint8_t Kennung;
    TTextblock TKomposition::*Block;
};
// 'I' is also KennungStimme. At the record's top level this table is searched first, so there 'I'
// always means TextlisteI. Voice entries are read only inside LiesStimmen, after a 'B'.
constexpr std::array<TTextblockFeld, 8> Textbloecke{{{'T', &TKomposition::Titel},
                                                      {'K', &TKomposition::Komponist},
                                                      {'M', &TKomposition::Anmerkung},
                                                      {'V', &TKomposition::BearbeitetVon},
                                                      {'J', &TKomposition::TextlisteJ},
                                                      {KennungFusszeile, &TKomposition::Fusszeile},
                                                      {'I', &TKomposition::TextlisteI},
                                                      {'A', &TKomposition::Stimmnamenstil}}};

// Mixer tables: tag, reader and writer of one value per channel and port.
struct TMixerTabelle {
    uint8_t Kennung;
    int (TMidiTabellen::*Lies)(int, int) const;
    void (TMidiTabellen::*Setze)(int, int, int);
};
// Each table is written as AnzKanaele × AnzPorts bytes, channel by channel with the ports inside.
// The reader fills them in the same nested order.
constexpr std::array<TMixerTabelle, 4> Mixer{{{'O', &TMidiTabellen::GetLautstaerke, &TMidiTabellen::SetLautstaerke},
                                              {'#', &TMidiTabellen::GetPan, &TMidiTabellen::SetPan},
                                              {'*', &TMidiTabellen::GetChorus, &TMidiTabellen::SetChorus},
                                              {'<', &TMidiTabellen::GetHall, &TMidiTabellen::SetHall}}};

void SchreibeShort(TSchreibpuffer& aus, uint8_t tag, int32_t wert) {
    aus.ShortItem(tag, wert);
}

// One byte per channel for a single port, with no count in the data. LiesProgramme reads exactly
// AnzKanaele bytes, so both sides depend on that constant.
void SchreibeProgramme(TSchreibpuffer& aus, const TMidiTabellen& midi, uint8_t tag, int port) {
    aus.Kennung(tag);
    for (int kanal = 1; kanal <= TMidiTabellen::AnzKanaele; ++kanal) aus.Byte(midi.GetProgramm(kanal, port));
}

void LiesProgramme(TLesepuffer& ein, TMidiTabellen& midi, int port) {
    for (int kanal = 1; kanal <= TMidiTabellen::AnzKanaele; ++kanal) midi.SetProgramm(kanal, port, ein.Byte());
}

// Voices 1..LetzteStimme are written, each behind an 'I' tag, and the list is closed by ')'.
void SchreibeStimmen(TPartiturSchreiber& s, const TKomposition& k) {
    s.Aus.Kennung(KennungStimmen);
    for (int n = 1; n <= k.LetzteStimme(); ++n) {
        s.Aus.Kennung(KennungStimme);
        SchreibeStimme(s, k.GetStimmInfo(n));
    }
    s.Aus.Kennung(Abschluss);
}

// Answers false when the file holds more voices than the program has.
bool LiesStimmen(TPartiturLeser& l, TKomposition& k) {
    int n = 0;
    // The loop condition itself reads the byte, so the byte that ends the loop (normally ')') is
    // consumed as well.
    while (!l.Ein.Ende() && l.Ein.Byte() == KennungStimme) {
        // A voice beyond Stimmzahl aborts the read before anything is stored for it. The caller
        // turns this into a format exception.
        if (++n > Stimmzahl) return false;
        k.SetzeStimmInfo(n, LiesStimme(l));
    }
    return true;
}

// Returns the 1-based position of the current slot in the chain; the third slot gives 3. It falls
// back to 1 when the current slot is not in the chain or the chain is empty.
int32_t CursorNummer(const TKomposition& k) {
    int32_t nr = 1;
    for (const T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger(), ++nr)
        if (s == k.GetAktPlatzRoh()) return nr;
    return 1;
}

// Counts only the slots marked as bar starts. The head of the chain counts only if it is marked.
int32_t AnzTakte(const TKomposition& k) {
    int32_t anzahl = 0;
    for (const T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang()) ++anzahl;
    return anzahl;
}

// Single-voice layouts whose system differs from a plain one are stored.
bool EinzelstimmensystemGespeichert(const TNotenSystem& system) {
    const TNotenZeile* erste = system.GetZeile(1);
    return system.Systemdaten.next != nullptr || (erste && erste->Linienart != 0);
}

// All Stimmzahl minimum distances come first, in voice order, because the reader assigns them by
// how many it has seen. Then only the non-plain systems follow, each tagged with its voice number.
void SchreibeEinzelstimmenSysteme(TPartiturSchreiber& s, const TKomposition& k) {
    for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
        const TNotenSystem* system = k.GetEinzelstimmenLayout(stimme).System.get();
        SchreibeShort(s.Aus, KennungMindestabstand,
                      system ? system->MindestAbstandZumUnteren : StandardMindestabstand);
    }
    for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
        const TNotenSystem* system = k.GetEinzelstimmenLayout(stimme).System.get();
        if (!system || !EinzelstimmensystemGespeichert(*system)) continue;
        s.Aus.Kennung(KennungEinzelstimmensystem);
        s.Aus.Byte(stimme);
        SchreibeSystem(s, *system);
    }
}

void SchreibeSlices(TPartiturSchreiber& s, const TKomposition& k) {
    if (!k.GetErsterPlatz()) return; // no section: the reader makes the first bar
    SchreibeSliceKette(s, k.GetErsterPlatz());
}

namespace {
// Leaves the last `anzahl` bars off the chain; none left when it has no more.
void LasseLetzteTakteWeg(std::unique_ptr<T_PS>& kopf, int anzahl) {
    // The head counts as a bar start even when it is not marked, so a chain whose first slot is
    // not a bar still has something to cut at.
    std::vector<T_PS*> taktanfaenge;
    for (T_PS* s = kopf.get(); s; s = s->Nachfolger())
        if (s == kopf.get() || s->IstTaktanfang()) taktanfaenge.push_back(s);
    if (anzahl >= static_cast<int>(taktanfaenge.size())) {
        FreigebenIterativ(std::move(kopf));
        return;
    }
    // Callers pass anzahl > 0, so the index is at most size-1 and at least 1, and ersterWeg has a
    // predecessor. For example, 5 bar starts and anzahl 2 give index 3: the chain is cut before
    // the fourth start, keeping three bars.
    T_PS* ersterWeg = taktanfaenge[taktanfaenge.size() - static_cast<size_t>(anzahl)];
    FreigebenIterativ(ersterWeg->Vorgaenger()->TrenneNachfolger());
}
} // namespace

void LiesSlices(TPartiturLeser& l, TKomposition& k) {
    if (l.Ein.Ende()) return; // cut short before the first slice: no music
    std::unique_ptr<T_PS> kopf = LiesSliceKette(l);
    // A slice chain that ran up to the end of the data counts as cut short. Only in that case are
    // the requested trailing bars dropped.
    l.SlicesAbgeschnitten = l.Ein.Ende();
    if (l.SlicesAbgeschnitten && l.WegzulassendeTakte > 0) {
        LasseLetzteTakteWeg(kopf, l.WegzulassendeTakte);
        // With every bar dropped, no chain is set, and the composition is left for
        // ErsterTaktFallsLeer to give it a first bar.
        if (!kopf) return;
    }
    // Sondertakte is only ever set here, never cleared, so a value from before the read survives a
    // chain without special bars.
    for (const T_PS* s = kopf.get(); s; s = s->Nachfolger())
        if (s->TaktInfo && s->TaktInfo->HatSondertaktstatus()) k.Sondertakte = true;
    k.SetzeKette(std::move(kopf));
}

void SchreibeLayouts(TPartiturSchreiber& s, const TKomposition& k, bool vorlage) {
    TNotenlayout haupt = k.GetHauptlayout();
    if (vorlage) haupt.Arbeitsansicht = false; // the staff space is kept
    s.Aus.Kennung('L');
    SchreibeLayout(s, haupt);
    s.Aus.Kennung('E');
    SchreibeLayout(s, k.GetEinzelstimmenlayout());
}

// Opening shared by the score and template forms. The reader dispatches on tags, so this order
// matters only to the written layout of the file.
void SchreibeAnfang(TPartiturSchreiber& s, const TKomposition& k, bool vorlage) {
    TSchreibpuffer& aus = s.Aus;
    SchreibeLayouts(s, k, vorlage);
    // Only the first 255 lines are written because the count is one byte: 300 lines write a count
    // of 255 and 255 texts.
    const int zeilen = std::min<int>(static_cast<int>(k.ZumWerk.size()), MaxZumWerkZeilen);
    aus.ByteItem('C', zeilen);
    for (int i = 0; i < zeilen; ++i) aus.Text(k.ZumWerk[static_cast<size_t>(i)]);
    SchreibeStimmen(s, k);
    for (int g = 1; g <= k.GetAnzLayouts(); ++g) {
        aus.Kennung('G');
        SchreibeLayout(s, *k.GetLayoutgruppe(g));
    }
    aus.Flag('g', k.Blocksatz);
    SchreibeProgramme(aus, k.Midi(), 'D', 1);
    SchreibeProgramme(aus, k.Midi(), 'F', 2);
}

// The template form stores the first bar's current system under 'N'. When there is no first bar or
// it has no bar info, a default system is stored instead. The reader keeps it as Vorlagensystem.
void SchreibeVorlagensystem(TPartiturSchreiber& s, const TKomposition& k) {
    const T_PS* erster = k.GetErsterPlatz();
    const TNotenSystem* system = erster && erster->TaktInfo ? erster->TaktInfo->Get_AktSystem() : nullptr;
    s.Aus.Kennung('N');
    SchreibeSystem(s, system ? *system : TNotenSystem());
}

void SchreibePartiturteil(TPartiturSchreiber& s, const TKomposition& k) {
    TSchreibpuffer& aus = s.Aus;
    // The bar count is saturated to fit a short. On reading it only becomes Taktzaehler.
    SchreibeShort(aus, 'a', std::min(AnzTakte(k), GroessterShort));
    aus.ByteItem('k', k.Seitenwert1);
    aus.ByteItem('i', k.Seitenwert2);
    for (const TTextblockFeld& feld : Textbloecke) {
        aus.Kennung(feld.Kennung);
        SchreibeTextblock(s, k.*feld.Block);
    }
    aus.TextItem('f', k.Dateiname);
    SchreibeShort(aus, '~', k.GetWerknummer());
    aus.Flag('v', k.Akkordvorgabe);
    aus.Flag('t', k.Seitenoption);
    const std::array<uint8_t, 4> randKennungen{'w', 'x', 'y', 'z'};
    // Rand[0..3] go to 'w', 'x', 'y', 'z' in turn, matching the four reader cases.
    for (size_t i = 0; i < randKennungen.size(); ++i) SchreibeShort(aus, randKennungen[i], k.Rand[i]);
    aus.Flag('e', k.Einzelstimmenmodus);
    aus.Flag('h', k.Seitenflag);
    // The form has 16 bits for the cursor; longer scores add the full number.
    const int32_t cursor = CursorNummer(k);
    SchreibeShort(aus, 'p', std::min(cursor, GroessterShort));
    // The extension is written after 'p', so the reader first takes the saturated value and then
    // overwrites it. For example, cursor 40000 writes 'p' 32767 and then the extension holding
    // 40000.
    if (cursor > GroessterShort) s.Erweiterung(Erweiterung::Cursorposition, static_cast<uint32_t>(cursor), CursorNibbles);
    aus.ByteItem('s', k.GetAktStimmeRoh());
    aus.ByteItem('l', k.GespeicherteLayoutNr);
    SchreibeEinzelstimmenSysteme(s, k);
    for (const TMixerTabelle& tabelle : Mixer) {
        aus.Kennung(tabelle.Kennung);
        for (int kanal = 1; kanal <= TMidiTabellen::AnzKanaele; ++kanal)
            for (int port = 1; port <= TMidiTabellen::AnzPorts; ++port) aus.Byte((k.Midi().*tabelle.Lies)(kanal, port));
    }
    // Slices are the last item before the record's end byte. That is why LiesSlices can treat
    // reaching the end of the data right after them as a cut-short file.
    SchreibeSlices(s, k);
}
} // namespace

void SchreibeKomposition(TPartiturSchreiber& s, const TKomposition& k, bool vorlage) {
    s.LetzterTakt = nullptr; // the first bar of every file is written in full
    SchreibeAnfang(s, k, vorlage);
    // The template form replaces the score-only items (bar count, text blocks, cursor, mixer,
    // slices) with the single 'N' system.
    if (vorlage) SchreibeVorlagensystem(s, k);
    else SchreibePartiturteil(s, k);
    s.Aus.Kennung(Datensatzende);
}

// The handler returns false only for a single-voice system numbered above Stimmzahl. The cursor
// number is stored even when reading stopped early, and SetzeCursor resolves it later.
bool LiesKomposition(TPartiturLeser& l, TKomposition& k) {
    TLesepuffer& ein = l.Ein;
    int mindestabstaende = 0;
    // Stays 1 when neither 'p' nor the cursor extension appears.
    int32_t cursor = 1;
    const bool vollstaendig = l.Datensatz([&](uint8_t tag) -> bool {
        // The tables are searched before the switch, so a table tag never reaches the cases below.
        for (const TTextblockFeld& feld : Textbloecke)
            if (tag == feld.Kennung) {
                k.*feld.Block = LiesTextblock(l);
                return true;
            }
        for (const TMixerTabelle& tabelle : Mixer)
            if (tag == tabelle.Kennung) {
                for (int kanal = 1; kanal <= TMidiTabellen::AnzKanaele; ++kanal)
                    for (int port = 1; port <= TMidiTabellen::AnzPorts; ++port) (k.Midi().*tabelle.Setze)(kanal, port, ein.Byte());
                return true;
            }
        switch (tag) {
        case 'L': LiesLayout(l, k.GetHauptlayout()); break;
        case 'E': LiesLayout(l, k.GetEinzelstimmenlayout()); break;
        case 'C': {
            const int zeilen = ein.Byte();
            k.ZumWerk.clear();
            for (int i = 0; i < zeilen; ++i) k.ZumWerk.push_back(ein.Text());
            break;
        }
        case KennungStimmen:
            if (!LiesStimmen(l, k)) throw EBriskoFormatException("mehr als vier Stimmen");
            break;
        case 'G': {
            // Groups are appended in file order, so the nth 'G' becomes group n, as SchreibeAnfang
            // numbered them.
            auto gruppe = std::make_unique<TNotenlayout>(false);
            LiesLayout(l, *gruppe);
            k.HaengeLayoutgruppeAn(std::move(gruppe));
            break;
        }
        // Flags are only ever set: an absent flag tag leaves the field as it was before reading.
        case 'g': k.Blocksatz = 1; break;
        case 'D': LiesProgramme(ein, k.Midi(), 1); break;
        case 'F': LiesProgramme(ein, k.Midi(), 2); break;
        case 'N': k.Vorlagensystem = LiesSystem(l); break;
        // A capacity hint only: it never sizes anything.
        case 'a': k.Taktzaehler = std::max(0, ein.Short()); break;
        case 'k': k.Seitenwert1 = ein.Byte(); break;
        case 'i': k.Seitenwert2 = ein.Byte(); break;
        case 'f': k.Dateiname = ein.Text(); break;
        case '~': {
            const int32_t nummer = ein.Short();
            // Numbers below 1, or numbers already in use, are ignored and leave the composition's
            // own number.
            if (nummer >= 1 && !WerknummerVergeben(nummer)) k.SetWerknummer(nummer);
            break;
        }
        case 'v': k.Akkordvorgabe = 1; break;
        case 't': k.Seitenoption = 1; break;
        case 'w': k.Rand[0] = ein.Short(); break;
        case 'x': k.Rand[1] = ein.Short(); break;
        case 'y': k.Rand[2] = ein.Short(); break;
        case 'z': k.Rand[3] = ein.Short(); break;
        case 'e': k.Einzelstimmenmodus = 1; break;
        case 'h': k.Seitenflag = 1; break;
        case 'p': cursor = ein.Short(); break;
        // Masking to 31 bits keeps the cursor number non-negative.
        case Erweiterung::Cursorposition: cursor = static_cast<int32_t>(l.LiesErweiterung(CursorNibbles) & 0x7FFFFFFF); break;
        case 's': k.SetAktStimmeRoh(ein.Byte()); break;
        case 'l': k.GespeicherteLayoutNr = ein.Byte(); break;
        // The nth occurrence goes to voice n. Occurrences beyond Stimmzahl, and voices without a
        // system, are read and dropped.
        case KennungMindestabstand: {
            const int32_t abstand = ein.Short();
            if (++mindestabstaende <= Stimmzahl)
                if (TNotenSystem* system = k.GetEinzelstimmenLayout(mindestabstaende).System.get())
                    system->MindestAbstandZumUnteren = abstand;
            break;
        }
        case KennungEinzelstimmensystem: {
            const int stimme = ein.Byte();
            // Voice 0 reads its system and discards it. A number above Stimmzahl stops the record.
            if (stimme > Stimmzahl) return false;
            auto system = LiesSystem(l);
            if (stimme >= 1) k.GetEinzelstimmenLayout(stimme).System = std::move(system);
            break;
        }
        case KennungSlices: LiesSlices(l, k); break;
        case 'n': ein.Short(); break; // accepted, never written
        default: break;
        }
        return true;
    });
    // Read into a local first because 'p' and the extension may both appear; the later one wins.
    k.AktPlatzNr = cursor;
    return vollstaendig;
}
