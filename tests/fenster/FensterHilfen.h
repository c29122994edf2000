#pragma once
// Helpers of the score-window tests: a window on a new score, a display that
// records what the window asked of it, typing a key list, and the music of a
// voice as a short text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "files/Dateiring.h"
#include "files/Partiturdatei.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"

namespace fenstertest {

struct TProtokoll : TFensteranzeige {
    std::vector<std::string> Meldungen;
    std::vector<int> Seiten;
    int BeschaeftigtAn = 0, BeschaeftigtAus = 0;
    void Meldung(const std::string& text) override { Meldungen.push_back(text); }
    void SeiteNeuZeichnen(int seite) override { Seiten.push_back(seite); }
    void Beschaeftigt(bool an) override { ++(an ? BeschaeftigtAn : BeschaeftigtAus); }
};

inline std::unique_ptr<TKomposition> NeuePartitur(int takte = 1, int vorzeichen = 0, int stimmen = 1) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
    vorgabe.Takte = takte;
    vorgabe.Vorzeichen = vorzeichen;
    return ErzeugeNeueKomposition(vorgabe);
}

// A window with its own options, undo ring, display and key handler.
struct TFenster {
    TFensteroptionen Optionen;
    TFileStack Ring;
    TProtokoll Anzeige;
    TNotenfenster Fenster{Optionen, Ring};
    TEingabezustand Zustand;
    TTastenverarbeitung Tasten{Zustand};

    explicit TFenster(std::unique_ptr<TKomposition> k = NeuePartitur()) {
        Fenster.SetAnzeige(&Anzeige);
        Fenster.SetKomposition(std::move(k));
    }
    TKomposition& K() { return *Fenster.GetKomposition(); }
    // Types a space-separated key list; answers how many keys did something.
    int Tippe(const std::string& folge) {
        std::string unbekannt;
        const auto tasten = LiesTasten(folge, unbekannt);
        EXPECT_TRUE(tasten) << unbekannt;
        int angenommen = 0;
        for (const TTaste& t : tasten.value_or(std::vector<TTaste>{})) angenommen += Tasten.Taste(Fenster, t) ? 1 : 0;
        return angenommen;
    }
    // Puts the cursor on the start of bar n (from 1).
    void ZuTakt(int n) {
        T_PS* s = K().GetErsterPlatz();
        for (int gezaehlt = s->IstTaktanfang() ? 1 : 0; s && gezaehlt < n;)
            if ((s = s->Nachfolger()) && s->IstTaktanfang()) ++gezaehlt;
        ASSERT_NE(s, nullptr) << "bar " << n;
        Fenster.SetzeAktCursor(s);
    }
    std::string Bytes() {
        int ersetzt = 0;
        return Partiturbytes(K(), false, {}, ersetzt);
    }
};

// Note starts and rests of voice v, "offset:pitch/value" with chord tones
// after "+", ticks counted from the start of the piece.
inline std::string Musik(TKomposition& k, int v = 1) {
    std::ostringstream text;
    int64_t zeit = 0;
    for (const T_PS* s = k.GetErsterPlatz(); s; zeit += s->Dauer, s = s->Nachfolger()) {
        const TNotenPlatz* e = s->GetPlatz(v);
        if (!e || !e->IstNote()) continue;
        text << (text.tellp() > 0 ? " " : "") << zeit << ":" << e->GetTonhoehe() << "/" << e->GetNotenwert();
        for (const TNotenPlatz* t = e->GetAkkordton(); t; t = t->GetAkkordton()) text << "+" << t->GetTonhoehe();
    }
    return text.str();
}

// A test with a private folder below the temporary one, removed afterwards.
class TMitOrdner : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() / ("velmor-fenster-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::filesystem::path ordner;
};

} // namespace fenstertest
