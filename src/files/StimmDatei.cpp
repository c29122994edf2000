// The voice record (after I) and the tone assignment record inside it.
#include "files/Datensaetze.h"
#include "model/StimmInfo.h"

namespace {
constexpr uint8_t LeererPlatz = 'N';
constexpr uint8_t KennungTonzuordnung = 'R';
constexpr uint8_t KennungPartSchluessel = 167;

// Register limits 1..6, in the order of TTonlagengrenzen.
std::array<int8_t*, 6> Grenzen(TTonlagengrenzen& t) {
    // This order fixes the tag of each limit for both writer and reader: '1' is Hoechster and '6'
    // is TieflageBis.
    return {&t.Hoechster, &t.Tiefster, &t.HoechsterGuter, &t.TiefsterGuter, &t.HochlageAb,
            &t.TieflageBis};
}

void SchreibeText(TSchreibpuffer& aus, uint8_t tag, const std::string& text) {
    aus.TextItem(tag, text);
}

void SchreibeByte(TSchreibpuffer& aus, uint8_t tag, int wert) {
    aus.ByteItem(tag, wert);
}

void SchreibeTonRelation(TSchreibpuffer& aus, const TTonRelation& r) {
    aus.ShortItem('a', r.Anzeigeton);
    aus.ShortItem('m', r.MidiTon);
    SchreibeByte(aus, 'f', r.Kopfform);
    SchreibeText(aus, 'n', r.Name);
    aus.Kennung(Datensatzende);
}

void LiesTonRelation(TPartiturLeser& l, TTonRelation& r) {
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'a': r.Anzeigeton = static_cast<int16_t>(l.Ein.Short()); break;
        case 'm': r.MidiTon = static_cast<int16_t>(l.Ein.Short()); break;
        case 'f': r.Kopfform = l.Ein.Byte(); break;
        case 'n': r.Name = l.Ein.Text(); break;
        default: break;
        }
    });
}
} // namespace

// Every row up to AnzZeilen is written, each as an R item followed by its own relation record, and
// then the list is closed.
void SchreibeTonzuordnung(TPartiturSchreiber& s, const TTonzuordnung& t) {
    for (int nr = 1; nr <= TTonzuordnung::AnzZeilen; ++nr) {
        s.Aus.Kennung(KennungTonzuordnung);
        SchreibeTonRelation(s.Aus, t.Zeile(nr));
    }
    s.Aus.Kennung(Datensatzende);
}

// Rows are filled in the order they are read. R items beyond AnzZeilen are still read into a
// throwaway relation, so the input stays in step with the record.
void LiesTonzuordnung(TPartiturLeser& l, TTonzuordnung& t) {
    int nr = 0;
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungTonzuordnung) return;
        TTonRelation verworfen;
        LiesTonRelation(l, ++nr <= TTonzuordnung::AnzZeilen ? t.Zeile(nr) : verworfen);
    });
}

// A missing voice is written as a record holding only the N marker, which LiesStimme turns back
// into nullptr.
void SchreibeStimme(TPartiturSchreiber& s, const TStimmInfo* info) {
    TSchreibpuffer& aus = s.Aus;
    if (!info) {
        aus.Kennung(LeererPlatz);
        aus.Kennung(Datensatzende);
        return;
    }
    SchreibeText(aus, 'n', info->Name);
    SchreibeText(aus, 'a', info->Abkuerzung);
    SchreibeText(aus, 'g', info->Gruppe);
    SchreibeText(aus, 'u', info->Lagennamen[0]);
    SchreibeText(aus, 'v', info->Lagennamen[1]);
    SchreibeText(aus, 'w', info->Lagennamen[2]);
    // Row k holds the clef, transposition and no-key tags for view k, matching the reader. The
    // loop therefore needs Partitur, Einzelstimme and Arbeitsmodus to index rows 0 to 2 in that
    // order.
    const std::array<std::array<uint8_t, 3>, 3> kontexte{
        {{'s', 'o', 't'}, {KennungPartSchluessel, '$', '%'}, {'7', '8', '9'}}};
    for (int k = Partitur; k <= Arbeitsmodus; ++k) {
        SchreibeByte(aus, kontexte[k][0], info->Schluessel[k]);
        SchreibeByte(aus, kontexte[k][1], info->Transposition[k]);
        SchreibeByte(aus, kontexte[k][2], info->KeineTonart[k]);
    }
    SchreibeByte(aus, 'm', info->MidiKanal);
    SchreibeByte(aus, 'z', info->Stimmflag);
    // This is a copy because Grenzen takes a non-const reference and info is const.
    TTonlagengrenzen lage = info->Tonlage;
    for (int i = 0; i < 6; ++i) SchreibeByte(aus, '1' + i, *Grenzen(lage)[i]);
    // These octaves are written even though LiesStimme reads them and throws them away.
    SchreibeByte(aus, '!', info->AbgeleiteteOktavePartitur());
    SchreibeByte(aus, '?', info->AbgeleiteteOktaveEinzelstimme());
    SchreibeByte(aus, 'h', info->Stimmwert);
    SchreibeByte(aus, 'p', info->Lautstaerke);
    SchreibeByte(aus, 'i', info->Programm);
    // Bank 0 and the output name "?" are left out, and the reader then leaves those fields as a
    // new TStimmInfo has them.
    if (info->Bank != 0) {
        aus.ShortItem('k', info->Bank);
    }
    SchreibeByte(aus, '0', info->Ausgang);
    if (info->KeinePausenAuffuellen) aus.Kennung('b');
    if (info->KeineTaktautomatik) aus.Kennung('c');
    if (info->Tonzuordnung) {
        aus.Kennung(KennungTonzuordnung);
        SchreibeTonzuordnung(s, *info->Tonzuordnung);
    }
    if (info->Ausgangsname != "?") SchreibeText(aus, 'D', info->Ausgangsname);
    // The extra values are stored only when the first one is nonzero. All of them then follow A as
    // raw bytes, and the reader reads the same count back.
    if (info->Zusatzwerte[0] != 0) {
        aus.Kennung('A');
        for (uint8_t w : info->Zusatzwerte) aus.Byte(w);
    }
    aus.Kennung(Datensatzende);
}

std::unique_ptr<TStimmInfo> LiesStimme(TPartiturLeser& l) {
    auto info = std::make_unique<TStimmInfo>();
    TLesepuffer& ein = l.Ein;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        // N sets the placeholder name, so the check after reading returns nullptr for an empty
        // voice slot.
        case LeererPlatz: info->Name = LeererStimmname; break;
        case 'n': info->Name = ein.Text(); break;
        case 'a': info->Abkuerzung = ein.Text(); break;
        case 'g': info->Gruppe = ein.Text(); break;
        case 'u': info->Lagennamen[0] = ein.Text(); break;
        case 'v': info->Lagennamen[1] = ein.Text(); break;
        case 'w': info->Lagennamen[2] = ein.Text(); break;
        // The score values stand for the working view too, unless 7, 8, 9 follow.
        case 's': info->Schluessel[Partitur] = info->Schluessel[Arbeitsmodus] = ein.SByte(); break;
        case 'o': info->Transposition[Partitur] = info->Transposition[Arbeitsmodus] = ein.SByte(); break;
        case 't': info->KeineTonart[Partitur] = info->KeineTonart[Arbeitsmodus] = ein.Byte(); break;
        case KennungPartSchluessel: info->Schluessel[Einzelstimme] = ein.SByte(); break;
        case '$': info->Transposition[Einzelstimme] = ein.SByte(); break;
        case '%': info->KeineTonart[Einzelstimme] = ein.Byte(); break;
        case '7': info->Schluessel[Arbeitsmodus] = ein.SByte(); break;
        case '8': info->Transposition[Arbeitsmodus] = ein.SByte(); break;
        case '9': info->KeineTonart[Arbeitsmodus] = ein.Byte(); break;
        case 'm': info->MidiKanal = ein.Byte(); break;
        case 'z': info->Stimmflag = ein.Byte(); break;
        case '1': case '2': case '3': case '4': case '5': case '6':
            *Grenzen(info->Tonlage)[tag - '1'] = ein.SByte();
            break;
        case '!': case '?': ein.SByte(); break; // derived from the limits
        case 'h': info->Stimmwert = ein.Byte(); break;
        case 'p': info->Lautstaerke = ein.Byte(); break;
        case 'i': info->Programm = ein.Byte(); break;
        case 'k': info->Bank = static_cast<int16_t>(ein.Short()); break;
        case '0': info->Ausgang = ein.Byte(); break;
        case 'b': info->KeinePausenAuffuellen = true; break;
        case 'c': info->KeineTaktautomatik = true; break;
        case KennungTonzuordnung:
            info->Tonzuordnung = std::make_unique<TTonzuordnung>();
            LiesTonzuordnung(l, *info->Tonzuordnung);
            break;
        case 'D': info->Ausgangsname = ein.Text(); break;
        case 'A':
            for (uint8_t& w : info->Zusatzwerte) w = ein.Byte();
            break;
        default: break;
        }
    });
    // A channel of 0 or 17 reads as 1, and an output of 16 reads as 0.
    if (info->MidiKanal < 1 || info->MidiKanal > 16) info->MidiKanal = 1;
    if (info->Ausgang > 15) info->Ausgang = 0;
    // A voice whose stored name equals LeererStimmname also comes back as no voice.
    if (info->Name == LeererStimmname) return nullptr;
    return info;
}
