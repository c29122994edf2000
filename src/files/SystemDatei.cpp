// The system definition record with its blocks, staff lines,
// per-printed-system chain and special settings.
#include <algorithm>
#include <vector>

#include "files/Datensaetze.h"
#include "model/NotenSystem.h"

namespace {
// A chain record ends after 500 items (tags and ends of records). An entry
// takes five (N, n, w, a and its ">"), the first four, so 100 entries are the
// most a chain can hold and still read back whole.
constexpr int MaxSonderinfoItems = 500;
// The writer's layout gives the count: n entries take 4 + 5(n − 1) = 5n − 1 items, and 5n − 1 ≤
// 500 gives n ≤ 100, which is (500 + 1) / 5 in integer division. SchreibeSonderkette and the trim
// in LiesSonderkette both stop at this count.
constexpr int MaxSonderinfoEintraege = (MaxSonderinfoItems + 1) / 5;
// Each system number goes out as a single byte after Y, so SchreibeSonderinfos looks only at
// systems 1 to 255 and never writes a chain kept under a higher number.
constexpr int MaxSystemnummerImByte = 255;

// Reads one block record. `hatZeilen` turns true once any Z or U line record is read, even if that
// line is then dropped for lack of room, and LiesSystem keeps only blocks for which it did.
std::unique_ptr<TZeilenBlock> LiesBlock(TPartiturLeser& l, bool& hatZeilen) {
    auto block = std::make_unique<TZeilenBlock>();
    // The flag tags below only ever set true, so these three start false and stay false when their
    // tag is absent.
    block->TaktstricheDurch = block->KlammerDurch1 = block->KlammerDurch2 = false;
    block->Geladen = true;
    // Counts of stored lines. The pre-increment below fills slots from 1, so slot 0 is never used.
    int zeilen = 0, unterzeilen = 0;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'm': block->GespeicherterModus = block->Modus = l.Ein.Byte(); break;
        case 'a': block->AbstandZumOberenBlock = l.Ein.Short(); break;
        case 'n': block->Name = l.Ein.Text(); break;
        case 't': block->TaktstricheDurch = true; break;
        case 'g': block->Option5 = true; break;
        case 'e': block->KlammerDurch1 = true; break;
        case 'w': block->KlammerDurch2 = true; break;
        case 'o': block->Gesangsoption = true; break;
        case 'Z':
        case 'U': {
            auto zeile = std::make_unique<TNotenZeile>();
            // The line record is read in full before deciding whether to keep it, so the stream
            // stays in step even when the line is dropped.
            LiesZeile(l, *zeile);
            hatZeilen = true;
            // Lines past MaxZeilen or MaxUnterzeilen are read and discarded; with a limit of 2,
            // for example, the third Z is parsed and then freed.
            if (tag == 'Z' && zeilen < TZeilenBlock::MaxZeilen)
                block->Zeilen[static_cast<size_t>(++zeilen)] = std::move(zeile);
            else if (tag == 'U' && unterzeilen < TZeilenBlock::MaxUnterzeilen)
                block->Unterzeilen[static_cast<size_t>(++unterzeilen)] = std::move(zeile);
            break;
        }
        default: break;
        }
    });
    return block;
}

// Each entry goes out as z plus either o with its distance (visible) or i (hidden). One end mark
// closes the whole list, not each entry.
void SchreibeZeilenInfos(TSchreibpuffer& aus, const TSpezialZeilenInfo* info) {
    for (; info; info = info->next.get()) {
        aus.ByteItem('z', info->Zeile);
        if (info->Sichtbar) {
            aus.ShortItem('o', info->AbstandZurOberen);
        } else {
            aus.Kennung('i');
        }
    }
    aus.Kennung(Datensatzende);
}

// Appends entries in file order. The first z assigns `kopf`, which drops any list it held before.
// An o or i seen before the first z has no entry and is ignored.
void LiesZeilenInfos(TPartiturLeser& l, std::unique_ptr<TSpezialZeilenInfo>& kopf) {
    TSpezialZeilenInfo* letzte = nullptr;
    l.Datensatz([&](uint8_t tag) {
        if (tag == 'z') {
            auto neu = std::make_unique<TSpezialZeilenInfo>();
            neu->Zeile = l.Ein.Byte();
            TSpezialZeilenInfo* roh = neu.get();
            (letzte ? letzte->next : kopf) = std::move(neu);
            letzte = roh;
        } else if (tag == 'o' && letzte) {
            letzte->AbstandZurOberen = l.Ein.Short();
            // An o marks the entry visible and an i hidden; whichever comes last for an entry
            // wins.
            letzte->Sichtbar = 1;
        } else if (tag == 'i' && letzte) {
            letzte->Sichtbar = 0;
        }
    });
}

// One chain of special settings: its records nest through N. They are read
// with an explicit stack so that a long chain needs no deep recursion.
void SchreibeSonderkette(TSchreibpuffer& aus, const TSystemSonderInfos* kette) {
    // `offen` counts the entries written so far. All ends are written after the last entry,
    // closing the innermost record first; three entries give n w a N n w a N n w a > > >.
    int offen = 0;
    for (const TSystemSonderInfos* e = kette; e && offen < MaxSonderinfoEintraege;
         e = e->nextInfo.get(), ++offen) {
        if (offen > 0) aus.Kennung('N');
        aus.ByteItem('n', e->Zeile);
        aus.ShortItem('w', e->Verschiebung);
        aus.ByteItem('a', e->Attribut);
    }
    // One end per entry written, matching the N nesting so that the reader's stack empties
    // exactly.
    for (int i = 0; i < offen; ++i) aus.Kennung(Datensatzende);
}

// Returns at least the head entry, even when the stream ends at once. Each N pushes a new record,
// each end pops one, and values go to the record on top.
std::unique_ptr<TSystemSonderInfos> LiesSonderkette(TLesepuffer& ein) {
    auto kopf = std::make_unique<TSystemSonderInfos>();
    std::vector<TSystemSonderInfos*> offen{kopf.get()};
    int items = 0;
    // `items` counts tag bytes only, not value bytes. After 500 the loop stops, possibly with
    // records still open.
    while (!offen.empty() && !ein.Ende() && items++ < MaxSonderinfoItems) {
        TSystemSonderInfos& e = *offen.back();
        switch (ein.Byte()) {
        case Datensatzende: offen.pop_back(); break;
        case 'n': e.Zeile = ein.Byte(); break;
        case 'w': e.Verschiebung = ein.Short(); break;
        // v is a one-byte signed form of the displacement; w is the two-byte form the writer uses.
        case 'v': e.Verschiebung = ein.SByte(); break;
        case 'a': e.Attribut = ein.Byte(); break;
        case 'N': {
            // Appended at the end of the chain read so far, so that a second N
            // in one record cannot orphan what hangs behind the first.
            TSystemSonderInfos* ende = &e;
            while (ende->nextInfo) ende = ende->nextInfo.get();
            ende->nextInfo = std::make_unique<TSystemSonderInfos>();
            offen.push_back(ende->nextInfo.get());
            break;
        }
        default: break;
        }
    }
    // Records left open (after 500 items) end here: skip to their ends.
    for (size_t i = 0; i < offen.size() && !ein.Ende(); ++i)
        while (!ein.Ende() && ein.Byte() != Datensatzende) {}
    // Entries beyond what the writer stores are dropped, so that the chain
    // kept is the chain saved.
    TSystemSonderInfos* letzter = kopf.get();
    // Keeps at most MaxSonderinfoEintraege entries. The walk takes at most 99 steps from the head,
    // so with a chain of 120 `letzter` is entry 100 and the reset frees entries 101 to 120.
    for (int n = 1; n < MaxSonderinfoEintraege && letzter->nextInfo; ++n)
        letzter = letzter->nextInfo.get();
    // With a shorter chain `letzter` is already the tail, and this reset changes nothing.
    letzter->nextInfo.reset();
    return kopf;
}
} // namespace

// Item order matters here. s must come before i and j, because their bytes follow untagged and the
// reader learns their count only from s.
void SchreibeZeile(TPartiturSchreiber& s, const TNotenZeile& zeile) {
    TSchreibpuffer& aus = s.Aus;
    aus.ByteItem('v', zeile.Sichtbar);
    // The distance goes out as one byte, so values outside 0..255 are clamped: 300 is written as
    // 255 and −5 as 0.
    aus.ByteItem('a', std::clamp<int>(zeile.AbstandZurOberen, 0, 255));
    aus.ShortItem('g', zeile.Abstand);
    aus.ShortItem('z', zeile.Abstand2);
    aus.ByteItem('t', zeile.Linienart);
    const int anz = zeile.GetAnzSpuren();
    aus.ByteItem('s', anz);
    aus.Flag('k', zeile.Klammer);
    // Empty names are left out, and the reader then leaves the field as it was.
    if (!zeile.Name.empty()) {
        aus.TextItem('x', zeile.Name);
    }
    if (!zeile.Kurzname.empty()) {
        aus.TextItem('y', zeile.Kurzname);
    }
    aus.Kennung('i');
    // Raw bytes without tags, from index 1 to anz; the reader consumes exactly this many after i.
    for (int k = 1; k <= anz; ++k) aus.Byte(zeile.Spuren[static_cast<size_t>(k)]);
    aus.Kennung('j');
    for (int k = 1; k <= anz; ++k) aus.Byte(zeile.Rolle[static_cast<size_t>(k)]);
    aus.Kennung(Datensatzende);
}

// `angekuendigt` keeps the count from s unclipped, so every listed byte is consumed. With s = 40
// and MaxSpuren at 35, AnzSpuren becomes 35, and i still reads 40 bytes but keeps only the first
// 35.
void LiesZeile(TPartiturLeser& l, TNotenZeile& zeile) {
    TLesepuffer& ein = l.Ein;
    // Zero until s is read, so an i or j seen before s consumes no bytes.
    int angekuendigt = 0;
    // Exactly the announced number of bytes follows i and j; at most 35 are kept.
    auto liesListe = [&](auto&& setze) {
        for (int k = 1; k <= angekuendigt; ++k) {
            const uint8_t wert = ein.Byte();
            if (k <= TNotenZeile::MaxSpuren) setze(static_cast<size_t>(k), wert);
        }
    };
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'v': zeile.Sichtbar = ein.Byte(); break;
        case 'a': zeile.AbstandZurOberen = ein.Byte(); break;
        case 'g': zeile.Abstand = ein.Short(); break;
        case 'z': zeile.Abstand2 = ein.Short(); break;
        case 't': zeile.Linienart = ein.Byte(); break;
        case 's':
            angekuendigt = ein.Byte();
            zeile.AnzSpuren = static_cast<int16_t>(std::min(angekuendigt, TNotenZeile::MaxSpuren));
            break;
        case 'k': zeile.Klammer = true; break;
        case 'x': zeile.Name = ein.Text(); break;
        case 'y': zeile.Kurzname = ein.Text(); break;
        case 'i': liesListe([&](size_t k, uint8_t w) { zeile.Spuren[k] = w; }); break;
        case 'j': liesListe([&](size_t k, uint8_t w) { zeile.Rolle[k] = w; }); break;
        default: break;
        }
    });
}

// Lines are written from slot 1 up to the first empty slot; a line after a gap is not written.
void SchreibeBlock(TPartiturSchreiber& s, const TZeilenBlock& block) {
    TSchreibpuffer& aus = s.Aus;
    aus.ByteItem('m', block.GespeicherterModus);
    aus.ShortItem('a', block.AbstandZumOberenBlock);
    aus.TextItem('n', block.Name);
    aus.Flag('t', block.TaktstricheDurch);
    aus.Flag('g', block.Option5);
    aus.Flag('e', block.KlammerDurch1);
    aus.Flag('w', block.KlammerDurch2);
    aus.Flag('o', block.Gesangsoption);
    for (size_t k = 1; k < block.Zeilen.size() && block.Zeilen[k]; ++k) {
        aus.Kennung('Z');
        SchreibeZeile(s, *block.Zeilen[k]);
    }
    for (size_t k = 1; k < block.Unterzeilen.size() && block.Unterzeilen[k]; ++k) {
        aus.Kennung('U');
        SchreibeZeile(s, *block.Unterzeilen[k]);
    }
    aus.Kennung(Datensatzende);
}

// The Z item is written only when a special line list exists, and it is followed by the nested
// list record.
void SchreibeSystemdaten(TPartiturSchreiber& s, const TSystemdaten& daten) {
    TSchreibpuffer& aus = s.Aus;
    aus.ShortItem('n', daten.Nummer);
    aus.ShortItem('p', daten.Zusatzplatz);
    aus.ByteItem('t', daten.TaktZahl);
    aus.ByteItem('l', daten.EinschubLinks);
    if (daten.SpezialZeilenInfo) {
        aus.Kennung('Z');
        SchreibeZeilenInfos(aus, daten.SpezialZeilenInfo.get());
    }
    aus.Kennung(Datensatzende);
}

// A Z item rebuilds SpezialZeilenInfo from the nested list, replacing any list already there.
void LiesSystemdaten(TPartiturLeser& l, TSystemdaten& daten) {
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'n': daten.Nummer = l.Ein.Short(); break;
        case 'p': daten.Zusatzplatz = l.Ein.Short(); break;
        case 't': daten.TaktZahl = l.Ein.Byte(); break;
        case 'l': daten.EinschubLinks = l.Ein.Byte(); break;
        case 'Z': LiesZeilenInfos(l, daten.SpezialZeilenInfo); break;
        default: break;
        }
    });
}

// Systems without a chain are skipped. Each present one goes out as Y, then the system number as a
// raw byte, then its chain, which SchreibeSonderkette cuts to 100 entries.
void SchreibeSonderinfos(TPartiturSchreiber& s, const TASystemSonderInfos& infos) {
    for (int system = 1; system <= MaxSystemnummerImByte; ++system) {
        const TSystemSonderInfos* kette = infos.GetKette(system);
        if (!kette) continue;
        s.Aus.Kennung('Y');
        s.Aus.Byte(system);
        SchreibeSonderkette(s.Aus, kette);
    }
    s.Aus.Kennung(Datensatzende);
}

// The chain is read even for system 0 so the stream stays in step, and is then dropped. A later Y
// with the same number replaces the earlier chain.
void LiesSonderinfos(TPartiturLeser& l, TASystemSonderInfos& infos) {
    l.Datensatz([&](uint8_t tag) {
        if (tag != 'Y') return;
        const int system = l.Ein.Byte();
        auto kette = LiesSonderkette(l.Ein);
        if (system >= 1) infos.Systeme[static_cast<size_t>(system)] = std::move(kette);
    });
}

// The block count in a is written, but LiesSystem ignores it and counts the blocks it keeps.
void SchreibeSystem(TPartiturSchreiber& s, const TNotenSystem& system) {
    TSchreibpuffer& aus = s.Aus;
    aus.ByteItem('a', system.GetAnzBloecke());
    aus.ShortItem('d', system.AbstandZumUnteren);
    aus.ShortItem('m', system.MindestAbstandZumUnteren);
    for (int k = 1; k <= system.GetAnzBloecke(); ++k) {
        aus.Kennung('B');
        SchreibeBlock(s, *system.GetBlock(k));
    }
    // The chain starts at the member Systemdaten itself, so at least one S record is always
    // written.
    for (const TSystemdaten* d = &system.Systemdaten; d; d = d->next.get()) {
        aus.Kennung('S');
        SchreibeSystemdaten(s, *d);
    }
    // An absent or empty Sonderinfos writes no I, so the reader leaves Sonderinfos as the new
    // system was constructed.
    if (system.Sonderinfos && !system.Sonderinfos->IstLeer()) {
        aus.Kennung('I');
        SchreibeSonderinfos(s, *system.Sonderinfos);
    }
    aus.Kennung(Datensatzende);
}

// Blocks without lines are dropped and the rest are renumbered from 1. Blocks A (with lines), B
// (none) and C (with lines) are stored as 1 and 2, with AnzBloecke 2.
std::unique_ptr<TNotenSystem> LiesSystem(TPartiturLeser& l) {
    auto system = std::make_unique<TNotenSystem>();
    int bloecke = 0;
    TSystemdaten* letzteDaten = nullptr;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'a': l.Ein.Byte(); break; // the blocks actually read count
        case 'd': system->AbstandZumUnteren = l.Ein.Short(); break;
        case 'm': system->MindestAbstandZumUnteren = l.Ein.Short(); break;
        case 'B': {
            bool hatZeilen = false;
            auto block = LiesBlock(l, hatZeilen);
            if (hatZeilen && bloecke < TNotenSystem::MaxBloecke)
                system->Bloecke[static_cast<size_t>(++bloecke)] = std::move(block);
            break;
        }
        case 'S':
            // The first S fills the embedded Systemdaten; each later one appends a new element to
            // its chain.
            if (!letzteDaten) {
                letzteDaten = &system->Systemdaten;
            } else {
                letzteDaten->next = std::make_unique<TSystemdaten>();
                letzteDaten = letzteDaten->next.get();
            }
            LiesSystemdaten(l, *letzteDaten);
            break;
        case 'I':
            system->Sonderinfos = std::make_unique<TASystemSonderInfos>();
            LiesSonderinfos(l, *system->Sonderinfos);
            break;
        default: break;
        }
    });
    system->AnzBloecke = static_cast<int16_t>(bloecke);
    // Runs only after all blocks are stored, so it sees the final block set.
    system->EntferneUngueltigeSpuren(Stimmzahl);
    return system;
}
