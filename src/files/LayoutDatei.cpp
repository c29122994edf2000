// The layout record: one item per stored field of the layout settings, in
// the order of NotenlayoutKennungen.
#include <string>
#include <type_traits>
#include <variant>

#include "files/Datensaetze.h"
#include "model/NotenSystem.h"
#include "model/Notenlayout.h"

namespace {
namespace K = NotenlayoutKennung;
using TFeld = std::variant<std::monostate, bool*, uint8_t*, int16_t*, int32_t*, std::string*>;

// Maps a tag to a typed pointer into w. A tag without a field gives monostate, which both
// SchreibeFeld and LiesFeld skip. Writer and reader take the payload type from this one mapping,
// so they stay in step.
TFeld Feld(TNotenlayoutWerte& w, uint8_t tag) {
    switch (tag) {
    case K::Arbeitsansicht: return &w.Arbeitsansicht;
    case K::TaktAnzahl: return &w.TaktAnzahl;
    case K::Seitenzahlposition: return &w.Seitenzahlposition;
    case K::ErsteSeitennummer: return &w.ErsteSeitennummer;
    case K::Beidseitig: return &w.Beidseitig;
    case K::NummerAbErsterSeite: return &w.NummerAbErsterSeite;
    case K::Instrumentnamen: return &w.Instrumentnamen;
    case K::InstrumentnamenNurErstes: return &w.InstrumentnamenNurErstes;
    case K::TitelAufAllenSeiten: return &w.TitelAufAllenSeiten;
    case K::TaktnummerZeilenanfang: return &w.TaktnummerZeilenanfang;
    case K::AkkordeOben: return &w.AkkordeOben;
    case K::AkkordeImmer: return &w.AkkordeImmer;
    case K::Notengroesse: return &w.Notengroesse;
    case K::Notenlinienabstand: return &w.Notenlinienabstand;
    case K::Blattbreite: return &w.Blattbreite;
    case K::Blatthoehe: return &w.Blatthoehe;
    case K::Format: return &w.Format;
    case K::RandLinks: return &w.RandLinks;
    case K::RandRechts: return &w.RandRechts;
    case K::KopfErste: return &w.KopfErste;
    case K::TitelErste: return &w.TitelErste;
    case K::FussErste: return &w.FussErste;
    case K::KopfSonst: return &w.KopfSonst;
    case K::TitelSonst: return &w.TitelSonst;
    case K::FussSonst: return &w.FussSonst;
    case K::ArbeitsBreite: return &w.ArbeitsBreite;
    case K::ArbeitsHoehe: return &w.ArbeitsHoehe;
    case K::ArbeitsRandLinks: return &w.ArbeitsRandLinks;
    case K::ArbeitsRandRechts: return &w.ArbeitsRandRechts;
    case K::ArbeitsOben: return &w.ArbeitsOben;
    case K::ArbeitsUnten: return &w.ArbeitsUnten;
    case K::Bildschirmbreite: return &w.Bildschirmbreite;
    case K::Bildschirmhoehe: return &w.Bildschirmhoehe;
    case K::SchriftartText: return &w.Schriftart[SchriftText];
    case K::SchriftartEinzelstimme: return &w.Schriftart[SchriftEinzelstimme];
    case K::SchriftartLiedtext: return &w.Schriftart[SchriftLiedtext];
    case K::SchriftartAkkorde: return &w.Schriftart[SchriftAkkorde];
    case K::Notenschrift: return &w.Notenschrift;
    case K::Teilbeschriftung: return &w.Teilbeschriftung;
    case K::Komponistanzeige: return &w.Komponistanzeige;
    case K::KastenAbStart: return &w.KastenAbStart;
    case K::Seitenautomatik: return &w.Seitenautomatik;
    case K::KeineTaktstriche: return &w.KeineTaktstriche;
    case K::Zusatzwert_s: return &w.Zusatzwert_s;
    case K::Zusatzwert_z: return &w.Zusatzwert_z;
    case K::Zusatzflag_Minus: return &w.Zusatzflag_Minus;
    case K::Zusatzflag_5: return &w.Zusatzflag_5;
    case K::Zusatzflag_4: return &w.Zusatzflag_4;
    case K::Zusatzwert_GeschweiftAuf: return &w.Zusatzwert_GeschweiftAuf;
    case K::Zusatzwert_GeschweiftZu: return &w.Zusatzwert_GeschweiftZu;
    case K::Zusatzwert_Backslash: return &w.Zusatzwert_Backslash;
    case K::Name: return &w.Name;
    default: return std::monostate{};
    }
}

// Linear search of NotenlayoutKennungen. It returns nullptr for a tag not in the table, and
// LiesLayout ignores such tags.
const TLayoutKennung* Kennung(uint8_t tag) {
    for (const TLayoutKennung& k : NotenlayoutKennungen)
        if (k.Kennung == tag) return &k;
    return nullptr;
}

// Bytes written only above a floor (the reader keeps the default otherwise).
bool Geschrieben(uint8_t tag, int wert) {
    if (tag == K::TaktAnzahl) return wert > 0;
    if (tag == K::ErsteSeitennummer) return wert > 1;
    return true;
}

void SchreibeFeld(TSchreibpuffer& aus, const TLayoutKennung& k, TFeld feld) {
    std::visit(
        [&](auto wert) {
            using T = std::remove_pointer_t<decltype(wert)>;
            if constexpr (std::is_same_v<decltype(wert), std::monostate>) {
                return;
            } else if constexpr (std::is_same_v<T, bool>) {
                const bool schreiben = k.Art == TLayoutKodierung::FlagWennAus ? !*wert
                                       : k.Art == TLayoutKodierung::Flag       ? *wert
                                                                               : true;
                if (!schreiben) return;
                aus.Kennung(k.Kennung);
                if (k.Art == TLayoutKodierung::Byte) aus.Byte(*wert ? 1 : 0);
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                // Only uint8_t fields pass through Geschrieben: TaktAnzahl 0 or ErsteSeitennummer
                // 1 is left out.
                if (!Geschrieben(k.Kennung, *wert)) return;
                aus.Kennung(k.Kennung);
                aus.Byte(*wert);
            } else if constexpr (std::is_same_v<T, int16_t>) {
                aus.Kennung(k.Kennung);
                // Goes through TSchreibpuffer::Short, which uses sign and magnitude, so -32768 is
                // stored as -32767.
                aus.Short(*wert);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                aus.Kennung(k.Kennung);
                aus.Long(*wert);
            } else {
                aus.Kennung(k.Kennung);
                aus.Text(*wert);
            }
        },
        feld);
}

void LiesFeld(TLesepuffer& ein, const TLayoutKennung& k, TFeld feld) {
    std::visit(
        [&](auto wert) {
            using T = std::remove_pointer_t<decltype(wert)>;
            if constexpr (std::is_same_v<decltype(wert), std::monostate>) {
                return;
            } else if constexpr (std::is_same_v<T, bool>) {
                *wert = k.Art == TLayoutKodierung::Byte      ? ein.Byte() != 0
                        : k.Art == TLayoutKodierung::FlagWennAus ? false
                                                                 : true;
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                *wert = ein.Byte();
            } else if constexpr (std::is_same_v<T, int16_t>) {
                *wert = static_cast<int16_t>(ein.Short());
            } else if constexpr (std::is_same_v<T, int32_t>) {
                *wert = ein.Long();
            } else {
                *wert = ein.Text();
            }
        },
        feld);
}

// Flags are stored only in one state, so before reading each takes the
// state its absence stands for.
void FlagsVorbelegen(TNotenlayoutWerte& w) {
    // A FlagWennAus field starts out true and a Flag field starts out false, so a missing tag
    // leaves each in the state the writer skipped.
    for (const TLayoutKennung& k : NotenlayoutKennungen) {
        if (k.Art != TLayoutKodierung::Flag && k.Art != TLayoutKodierung::FlagWennAus) continue;
        TFeld feld = Feld(w, k.Kennung);
        if (bool** flag = std::get_if<bool*>(&feld)) **flag = k.Art == TLayoutKodierung::FlagWennAus;
    }
}
} // namespace

void SchreibeLayout(TPartiturSchreiber& s, const TNotenlayout& layout) {
    // Copied into a TNotenlayoutWerte because Feld hands out non-const pointers. Writing goes
    // through the copy and leaves layout untouched.
    TNotenlayoutWerte werte = layout;
    for (const TLayoutKennung& k : NotenlayoutKennungen) {
        if (k.Art == TLayoutKodierung::Systemdefinition) {
            // The system definition is written only when a system template exists. Its absence on
            // reading leaves Systemvorlage as it was.
            if (!layout.Systemvorlage) continue;
            s.Aus.Kennung(k.Kennung);
            SchreibeSystem(s, *layout.Systemvorlage);
            continue;
        }
        SchreibeFeld(s.Aus, k, Feld(werte, k.Kennung));
    }
    s.Aus.Kennung(Datensatzende);
}

void LiesLayout(TPartiturLeser& l, TNotenlayout& layout) {
    // Must run before Datensatz so that flags present in the file override the presets.
    FlagsVorbelegen(layout);
    l.Datensatz([&](uint8_t tag) {
        const TLayoutKennung* k = Kennung(tag);
        if (!k) return;
        if (k->Art == TLayoutKodierung::Systemdefinition)
            layout.Systemvorlage = LiesSystem(l);
        else
            LiesFeld(l.Ein, *k, Feld(layout, tag));
    });
    layout.PruefeNachLaden();
}
