/*
 * Holds the built-in tool-bar buttons as one constant table and turns a button's icon fields into
 * a TSymbolbild. Each entry gives the page, caption, hint, up to four icon glyphs, an optional
 * time signature and a command. Werkzeugtabelle hands out a read-only view of the whole table.
 * TSymbolbilder::Bild then draws each entry's Symbol. An entry with no glyph and no time signature
 * gives an empty symbol, so its button keeps its caption.
 */
#include "app/Werkzeugtabelle.h"

// Copies the icon fields of the button into the form the icon painter reads.
TSymbolbild TWerkzeugknopf::Symbol() const {
    TSymbolbild symbol;
    // Every entry that is not positive is skipped, not just a trailing 0: {Piano, Piano, 0, 0}
    // gives the two glyphs of "pp".
    for (int glyphe : Glyphen)
        if (glyphe > 0) symbol.Glyphen.push_back(glyphe);
    // Copied as they are: a positive Zaehler makes the painter draw these two numbers and ignore
    // the glyphs.
    symbol.Zaehler = Zaehler;
    symbol.Nenner = Nenner;
    return symbol;
}

namespace {
using B = TBefehl;
// Glyph numbers of the glyph table used for icons.
enum G : int {
    // Glyph numbers are positive, so the 0 that fills unused places of a button's glyph array is
    // never taken as a glyph.
    Be = 4, Kreuz = 5, Aufloesung = 6, Violin = 22, Bass = 23, CSchluessel = 24,
    Staccatissimo = 25, Akzent = 26, Staccato = 27, Tenuto = 28, Marcato = 29, Fermate = 31, Mordent = 32,
    // VierViertel and AllaBreve draw the "C" and "¢" buttons as single glyphs, while the other
    // time signatures are drawn from their numbers.
    Doppelschlag = 33, Triller = 34, Pralltriller = 35, AllaBreve = 36, Segno = 37, Coda = 38, VierViertel = 43,
    Pedal = 45, OktaveHoch = 47, OktaveTief = 48, Klammer = 50, Glissando = 53, Swing = 105, Atem = 126, Zaesur = 127,
    // Dynamics are built by placing these letters side by side: "mf" is {Mezzo, Forte} and "sff"
    // is {Sforzando, Forte, Forte}.
    Piano = 128, Forte = 129, Mezzo = 130, Sforzando = 131, Aufstrich = 136, Abstrich = 137, Tremolo = 139,
    Arpeggio = 149, Crescendo = 151, Decrescendo = 152, Wiederholung = 153, DalSegno = 154, DaCapo = 155,
};

// Entries are grouped by page: the fixed row, then pages 0 to 10 in order; no entry has page 11 or
// 12. Fields left out keep their defaults: no glyphs, no time signature and TBefehl::Keiner. Only
// seven fixed-row buttons name a command here. Some buttons share a glyph, such as both repeat
// buttons, "Coda" and "Kopf", alto and tenor clef, or the two Fermate buttons. Their icons then
// look the same and only the caption and hint tell them apart. Entries such as "?/?" or "sfz"
// carry no glyph and show their caption.
constexpr TWerkzeugknopf Knoepfe[] = {
    // fixed row
    {-1, "Neu", "Neue Komposition", {}, 0, 0, B::Neu},
    {-1, "Öffnen", "Partitur öffnen", {}, 0, 0, B::Oeffnen},
    {-1, "Speichern unter", "Partitur unter neuem Namen speichern", {}, 0, 0, B::SpeichernUnter},
    {-1, "Speichern", "Partitur speichern", {}, 0, 0, B::Speichern},
    {-1, "Tastatur", "Note eingeben mit Grafik-Keyboard"},
    {-1, "Aufnahme", "Mit Keyboard einspielen / Stop"},
    {-1, "Akkorde", "Akkordeingabe-Palette"},
    {-1, "Trennen", "Stimmen trennen / vereinigen"},
    {-1, "Zurück", "Rückgängig machen", {}, 0, 0, B::Rueckgaengig},
    {-1, "Play", "Play / Stop"},
    {-1, "Ansicht", "Arbeitsansicht / Druckansicht", {}, 0, 0, B::AnsichtUmschalten},
    {-1, "Stimme", "Einzelstimme / Partitur", {}, 0, 0, B::StimmeUmschalten},

    // 0 editing
    {0, "Aus", "Ausschneiden"},
    {0, "Kop", "Kopieren"},
    {0, "Ein", "Einfügen"},
    {0, "8↓", "Oktave tiefer", {OktaveTief}},
    {0, "8↑", "Oktave höher", {OktaveHoch}},
    {0, "♭", "Transponieren abwärts", {Be}},
    {0, "♯", "Transponieren aufwärts", {Kreuz}},
    {0, "←", "Nach links verschieben"},
    {0, "→", "Nach rechts verschieben"},
    {0, "Krebs", "Krebs"},
    {0, "Umk", "Umkehrung"},
    {0, "Dim", "Diminution"},
    {0, "Aug", "Augmentation"},
    {0, "Dg", "Durchgangsnoten"},
    {0, "vDg", "Variable Durchgangsnoten"},
    {0, "Zus", "Notenwerte zusammenfassen"},
    {0, "Pau", "Pausen auffüllen"},

    // 1 form
    {1, "Teil", "Neuer Teil"},
    {1, "Anf", "Teilanfang"},
    {1, "Verb", "Teile verbinden"},
    {1, "‖", "Doppelstrich"},
    {1, "|:", "Wiederholung Anfang", {Wiederholung}},
    {1, ":|", "Wiederholung Ende", {Wiederholung}},
    {1, "1.", "1. Klammer"},
    {1, "2.", "2. Klammer"},
    {1, "n.", "n. Klammer"},
    {1, "Segno", "Segno", {Segno}},
    {1, "D.S.", "Dal Segno", {DalSegno}},
    {1, "Coda", "Sprung von Kopf", {Coda}},
    {1, "Kopf", "Sprung nach Kopf", {Coda}},
    {1, "D.C.", "Da Capo", {DaCapo}},
    {1, "Fine", "Fine"},
    {1, "Ende", "Schlussstrich"},
    {1, "+Takt", "Takte einfügen"},
    {1, "−Takt", "Takte löschen"},

    // 2 page
    {2, "+Z", "Notenzeile einfügen"},
    {2, "−Z", "Notenzeile löschen"},
    {2, "Zeile", "Zeileneigenschaften"},
    {2, "Umbr", "Zeilenumbruch"},
    {2, "+B", "Block einfügen"},
    {2, "−B", "Block löschen"},
    {2, "Block", "Blockeigenschaften"},
    {2, "{", "Klammer", {Klammer}},
    {2, "Dichte", "Notendichte"},
    {2, "<|", "Abstand vor der Note"},
    {2, "|>", "Abstand nach der Note"},
    {2, "Bt", "Balken trennen"},
    {2, "Bv", "Balken verbinden"},
    {2, "H↑", "Hälse aufwärts"},
    {2, "H↓", "Hälse abwärts"},
    {2, "Vz", "Vorzeichen ändern", {Aufloesung}},
    {2, "R", "Abstände, Vorzeichen, Balken und Hälse zurücksetzen"},

    // 3 position: clefs, key signatures, octave signs, transposition
    {3, "Viol", "Violinschlüssel", {Violin}},
    {3, "Bass", "Bassschlüssel", {Bass}},
    {3, "Alt", "Altschlüssel", {CSchluessel}},
    {3, "Tenor", "Tenorschlüssel", {CSchluessel}},
    {3, "7♭", "Tonart mit 7 Be"},
    {3, "6♭", "Tonart mit 6 Be"},
    {3, "5♭", "Tonart mit 5 Be"},
    {3, "4♭", "Tonart mit 4 Be"},
    {3, "3♭", "Tonart mit 3 Be"},
    {3, "2♭", "Tonart mit 2 Be"},
    {3, "1♭", "Tonart mit 1 Be"},
    {3, "0", "Tonart ohne Vorzeichen", {Aufloesung}},
    {3, "1♯", "Tonart mit 1 Kreuz"},
    {3, "2♯", "Tonart mit 2 Kreuzen"},
    {3, "3♯", "Tonart mit 3 Kreuzen"},
    {3, "4♯", "Tonart mit 4 Kreuzen"},
    {3, "5♯", "Tonart mit 5 Kreuzen"},
    {3, "6♯", "Tonart mit 6 Kreuzen"},
    {3, "7♯", "Tonart mit 7 Kreuzen"},
    {3, "8va", "Oktavierung aufwärts", {OktaveHoch}},
    {3, "8vb", "Oktavierung abwärts", {OktaveTief}},
    {3, "Tr", "Stimme transponieren"},
    {3, "TrK", "Komposition transponieren"},

    // 4 bar: time signatures and upbeat
    {4, "2/4", "Taktart 2/4", {}, 2, 4},
    {4, "2/8", "Taktart 2/8", {}, 2, 8},
    {4, "3/8", "Taktart 3/8", {}, 3, 8},
    {4, "2/2", "Taktart 2/2", {}, 2, 2},
    {4, "3/2", "Taktart 3/2", {}, 3, 2},
    {4, "4/8", "Taktart 4/8", {}, 4, 8},
    {4, "3/4", "Taktart 3/4", {}, 3, 4},
    {4, "4/4", "Taktart 4/4", {}, 4, 4},
    {4, "C", "Taktart C", {VierViertel}},
    {4, "¢", "Alla breve", {AllaBreve}},
    {4, "6/8", "Taktart 6/8", {}, 6, 8},
    {4, "9/8", "Taktart 9/8", {}, 9, 8},
    {4, "12/8", "Taktart 12/8", {}, 12, 8},
    {4, "?/?", "Andere Taktart"},
    {4, "Auft", "Auftakt"},

    // 5 articulation
    {5, "stacc", "Staccato", {Staccato}},
    {5, "stacciss", "Staccatissimo", {Staccatissimo}},
    {5, "ten", "Tenuto", {Tenuto}},
    {5, ">", "Akzent", {Akzent}},
    {5, "^", "Marcato", {Marcato}},
    {5, "ferm", "Fermate", {Fermate}},
    {5, "tr", "Triller", {Triller}},
    {5, "mord", "Mordent", {Mordent}},
    {5, "prall", "Pralltriller", {Pralltriller}},
    {5, "dopp", "Doppelschlag", {Doppelschlag}},
    {5, "auf", "Aufstrich", {Aufstrich}},
    {5, "ab", "Abstrich", {Abstrich}},
    {5, "arp", "Arpeggio", {Arpeggio}},
    {5, "gliss", "Glissando", {Glissando}},
    {5, "trem", "Tremolo", {Tremolo}},
    {5, "ped", "Pedal", {Pedal}},

    // 6 tempo
    {6, "♩=", "Tempobezeichnung"},
    {6, "rit.", "ritardando"},
    {6, "accel.", "accelerando"},
    {6, "poco rit.", "poco ritardando"},
    {6, "poco accel.", "poco accelerando"},
    {6, "più mosso", "più mosso"},
    {6, "meno mosso", "meno mosso"},
    {6, "a tempo", "a tempo"},
    {6, "Tempo", "Tempowörter"},

    // 7 dynamics
    {7, "pppp", "pianissimo possibile", {Piano, Piano, Piano, Piano}},
    {7, "ppp", "pianississimo", {Piano, Piano, Piano}},
    {7, "pp", "pianissimo", {Piano, Piano}},
    {7, "p", "piano", {Piano}},
    {7, "mp", "mezzopiano", {Mezzo, Piano}},
    {7, "mf", "mezzoforte", {Mezzo, Forte}},
    {7, "f", "forte", {Forte}},
    {7, "ff", "fortissimo", {Forte, Forte}},
    {7, "fff", "fortississimo", {Forte, Forte, Forte}},
    {7, "ffff", "fortissimo possibile", {Forte, Forte, Forte, Forte}},
    {7, "fp", "fortepiano", {Forte, Piano}},
    {7, "sf", "sforzato", {Sforzando, Forte}},
    {7, "sfz", "sforzando"},
    {7, "sff", "sforzatissimo", {Sforzando, Forte, Forte}},
    {7, "ffp", "fortissimo-piano", {Forte, Forte, Piano}},
    {7, "cresc", "Crescendo", {Crescendo}},
    {7, "decresc", "Decrescendo", {Decrescendo}},
    {7, "<>", "Crescendo und Decrescendo auf einer Note", {Crescendo, Decrescendo}},

    // 8 text / special
    {8, "Text", "Globaler Text"},
    {8, "lok", "Lokaler Text"},
    {8, "Atem", "Atemzeichen", {Atem}},
    {8, "//", "Zäsur", {Zaesur}},
    {8, "Ferm", "Fermate", {Fermate}},
    {8, "Stich", "Stichnoten"},

    // 9 song
    {9, "Lied", "Liedtext"},
    {9, "Fing", "Fingersatz / Generalbass"},
    {9, "[ ]", "Klammern"},
    {9, "Akk", "Akkordanalyse anzeigen"},
    {9, "Gitarre", "Gitarrengriffe"},
    {9, "Swing", "Swing", {Swing}},

    // 10 setting
    {10, "Hom", "Homophone Satzvorlage"},
    {10, "Vier", "Satzvorlage im Viertelsatz"},
    {10, "Lage", "Lagen- und Spannungsplanung"},
    {10, "R1", "Regelsatz 1"},
    {10, "R2", "Regelsatz 2"},
    {10, "R3", "Regelsatz 3"},
    {10, "R4", "Regelsatz 4"},
    {10, "R5", "Regelsatz 5"},
    {10, "R6", "Regelsatz 6"},
    {10, "R7", "Regelsatz 7"},
    {10, "R8", "Regelsatz 8"},
    {10, "R9", "Regelsatz 9"},
    {10, "R10", "Regelsatz 10"},
    {10, "R11", "Regelsatz 11"},
    {10, "R12", "Regelsatz 12"},
    {10, "R13", "Regelsatz 13"},
    {10, "R14", "Regelsatz 14"},
    {10, "R15", "Regelsatz 15"},
    {10, "R16", "Regelsatz 16"},
    {10, "Param", "Regelparameter"},
    {10, "Begl", "Begleitakkorde"},
};
} // namespace

// The array has static storage, so the span stays valid for the whole program; its length comes
// from the initializer.
std::span<const TWerkzeugknopf> Werkzeugtabelle() { return Knoepfe; }
