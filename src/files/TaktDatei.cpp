// The bar information record (with its counter time signatures) and the
// part record.
#include <algorithm>

#include "files/Datensaetze.h"
#include "model/NotenSystem.h"

namespace {
// Slot 0 is unused. Slots 1 to 5 give the tag of Text[1] to Text[5], and the reader finds a tag's
// slot by searching this table, so each tag must appear only once.
constexpr std::array<uint8_t, 6> TextKennungen{0, '!', 178, 179, '|', 'm'}; // Text1..Text5
// Dichte and Status are filled from index 0, so at most Stimmzahl + 1 of each are kept.
constexpr int AnzDichteEintraege = Stimmzahl + 1;

// Counter time signatures keep only their metre values; whatever nests in
// them has no meaning and is dropped.
void NurTaktart(TTaktInfo& gegen) {
    // Clears the part, the system and any nested counter time signatures, so a counter time
    // signature never holds further ones.
    gegen.Teil.reset();
    gegen.System.reset();
    for (auto& g : gegen.Gegentaktart) g.reset();
}
} // namespace

// o is written only when TaktnummerNeu is set, and d only when Teilwert is non-zero. Flags go out
// as bare tags.
void SchreibeTeil(TPartiturSchreiber& s, const TTeilInfo& teil) {
    TSchreibpuffer& aus = s.Aus;
    aus.TextItem('n', teil.Name);
    aus.ShortItem('t', teil.Tempo);
    aus.ByteItem('j', teil.Stil);
    aus.ByteItem('g', teil.Grundton);
    aus.ByteItem('s', teil.Tongeschlecht);
    aus.ByteItem('a', teil.Vorzeichen);
    aus.ShortItem('b', teil.TempoBezug);
    aus.Flag('0', teil.TaktnummerNeu);
    aus.Flag('h', teil.Hilfsteil);
    aus.Flag('z', teil.TonartImmer);
    aus.Flag('w', teil.KeineAufloesung);
    aus.Flag('v', teil.KeinZeilenendvorzeichen);
    if (teil.TaktnummerNeu) {
        aus.ShortItem('o', teil.Taktnummer);
    }
    if (teil.Teilwert != 0) {
        aus.ShortItem('d', teil.Teilwert);
    }
    aus.Kennung(Datensatzende);
}

void LiesTeil(TPartiturLeser& l, TTeilInfo& teil) {
    TLesepuffer& ein = l.Ein;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'n': teil.Name = ein.Text(); break;
        case 't': teil.Tempo = ein.Short(); break;
        case 'j': teil.Stil = ein.Byte(); break;
        // Read values are clipped: a Grundton byte of 20 becomes 12, a Tongeschlecht of 3 becomes
        // 1, and a Vorzeichen of −9 becomes −7.
        case 'g': teil.Grundton = std::min<uint8_t>(ein.Byte(), 12); break;
        case 's': teil.Tongeschlecht = std::min<uint8_t>(ein.Byte(), 1); break;
        case 'a': teil.Vorzeichen = std::clamp<int>(ein.SByte(), -7, 7); break;
        case 'b': teil.TempoBezug = l.Verdoppelt(ein.Short()); break;
        case '0': teil.TaktnummerNeu = 1; break;
        case 'h': teil.Hilfsteil = 1; break;
        case 'z': teil.TonartImmer = 1; break;
        case 'w': teil.KeineAufloesung = 1; break;
        case 'v': teil.KeinZeilenendvorzeichen = 1; break;
        case 'o': teil.Taktnummer = ein.Short(); break;
        case 'd': teil.Teilwert = static_cast<int16_t>(ein.Short()); break;
        default: break;
        }
    });
}

void SchreibeTaktInfo(TPartiturSchreiber& s, const TTaktInfo& takt) {
    TSchreibpuffer& aus = s.Aus;
    const Taktart& art = takt.GetTaktart();
    aus.ByteItem('z', art.Nenner);
    aus.ByteItem('n', art.Zaehler);
    for (int g = 1; g <= 5; ++g) {
        const int16_t gruppe = art.Gruppe[static_cast<size_t>(g)];
        // Groups 1 to 4 are always written, but group 5 only when it is non-zero, so the reader's
        // default stands in for a zero.
        if (g == 5 && gruppe == 0) continue;
        aus.ByteItem('0' + g, gruppe);
    }
    aus.ByteItem('a', art.Anzeige);
    for (size_t t = 1; t < TextKennungen.size(); ++t) {
        if (art.Text[t].empty()) continue;
        aus.TextItem(TextKennungen[t], art.Text[t]);
    }
    if (takt.Einzug != 0) {
        aus.ShortItem('+', takt.Einzug);
    }
    aus.Flag('s', art.OptionS);
    aus.Flag('u', takt.Taktflag);
    // Every array element goes out as its own d or t item. The reader fills them in order and
    // keeps the first Stimmzahl + 1.
    for (int16_t dichte : takt.Dichte) {
        aus.ShortItem('d', dichte);
    }
    for (int8_t status : takt.Status) {
        aus.ByteItem('t', status);
    }
    if (takt.Teil) {
        aus.Kennung('T');
        SchreibeTeil(s, *takt.Teil);
    }
    if (takt.System) {
        aus.Kennung('S');
        SchreibeSystem(s, *takt.System);
    }
    aus.Flag('f', art.OptionF);
    // The % flag is inverted: it is written when density is inactive, and reading it sets
    // Dichteaktiv to 0.
    aus.Flag('%', takt.Dichteaktiv == 0);
    if (takt.Sonderstatus != 0) {
        aus.ByteItem('$', takt.Sonderstatus);
    }
    // Each counter time signature goes out as A, then the voice, then a full bar record written by
    // this same function.
    for (int v = 1; v <= Stimmzahl; ++v) {
        const auto& gegen = takt.Gegentaktart[static_cast<size_t>(v)];
        if (!gegen) continue;
        aus.ShortItem('A', v);
        SchreibeTaktInfo(s, *gegen);
    }
    aus.Kennung(Datensatzende);
}

std::unique_ptr<TTaktInfo> LiesTaktInfo(TPartiturLeser& l) {
    auto takt = std::make_unique<TTaktInfo>(Taktart{});
    Taktart& art = takt->GetTaktart();
    TLesepuffer& ein = l.Ein;
    int dichten = 0, stati = 0;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'z': art.Nenner = ein.Byte(); break;
        case 'n': art.Zaehler = ein.Byte(); break;
        case '1': case '2': case '3': case '4': case '5':
            art.Gruppe[static_cast<size_t>(tag - '0')] = ein.Byte();
            break;
        case 'a': art.Anzeige = ein.Byte(); break;
        // A tag's slot is its position in TextKennungen, so this case list must match entries 1 to
        // 5 of the table, or find would return the end.
        case '!': case 178: case 179: case '|': case 'm': {
            const auto t = std::find(TextKennungen.begin() + 1, TextKennungen.end(), tag);
            art.Text[static_cast<size_t>(t - TextKennungen.begin())] = ein.Text();
            break;
        }
        case '+': takt->Einzug = ein.Short(); break;
        case 's': art.OptionS = 1; break;
        case 'u': takt->Taktflag = 1; break;
        case 'd': {
            const auto wert = static_cast<int16_t>(ein.Short());
            // Extra d values are read to stay in step and then dropped; the same holds for t
            // below.
            if (dichten < AnzDichteEintraege) takt->Dichte[static_cast<size_t>(dichten++)] = wert;
            break;
        }
        case 't': {
            const int8_t wert = ein.SByte();
            if (stati < AnzDichteEintraege) takt->Status[static_cast<size_t>(stati++)] = wert;
            break;
        }
        case 'T':
            takt->Teil = std::make_unique<TTeilInfo>();
            LiesTeil(l, *takt->Teil);
            // The key signature count is taken from the part just read, after its Vorzeichen was
            // clipped.
            takt->SetAnzVorzeichenReal(takt->Teil->Vorzeichen);
            break;
        case 'S': takt->System = LiesSystem(l); break;
        case 'f': art.OptionF = 1; break;
        case '%': takt->Dichteaktiv = 0; break;
        case '$': takt->Sonderstatus = ein.Byte(); break;
        case 'A': {
            const int stimme = ein.Short();
            // The nested bar record is read in full and stripped to its metre even when the voice
            // lies outside 1..Stimmzahl and the record is then dropped.
            auto gegen = LiesTaktInfo(l);
            NurTaktart(*gegen);
            if (stimme >= 1 && stimme <= Stimmzahl)
                takt->Gegentaktart[static_cast<size_t>(stimme)] = std::move(gegen);
            break;
        }
        default: break;
        }
    });
    return takt;
}
