/*
 * Renders generated scores with the render command to PNG, SVG and PDF, in builds with Qt only.
 * Partitur builds a score with notes in every bar and voice and saves it as stueck.vlm. PdfSeiten
 * counts page objects in a PDF, and DunklePixel counts sampled dark pixels as a sign that music
 * was drawn. The tests cover one image per page, zoom, one PDF for all pages, a very long piece
 * and refused calls.
 */
#ifdef VELMOR_MIT_QT
#include <gtest/gtest.h>

#include <QImage>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

#include "cli/CliAufruf.h"
#include "cli/CliOrdner.h"
#include "files/Partiturdatei.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"

namespace fs = std::filesystem;

namespace {
class Rendern : public TCliOrdner {
  protected:

    // `takte` bars of quarters rising through an octave in every voice.
    std::string Partitur(int takte, int stimmen) {
        // Each bar-start slice gets four quarters per voice, at offsets of 0 to 3 quarters. Voice
        // v is raised by 3v, so in bar 0 voice 1 starts at 55 + 0 + 3 = 58.
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
        vorgabe.Takte = takte;
        auto k = ErzeugeNeueKomposition(vorgabe);
        int takt = 0;
        for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger()) {
            // Only slices with TaktInfo start a bar; the others are passed over.
            if (!s->TaktInfo) continue;
            for (int v = 1; v <= stimmen; ++v)
                for (int i = 0; i < 4; ++i)
                    navtest::LegeNote(navtest::Bei(s, i * Ticks::Viertel), v,
                                      55 + (takt + i) % 12 + 3 * v, Ticks::Viertel);
            ++takt;
        }
        const std::string pfad = Pfad("stueck.vlm");
        // Every call writes the same stueck.vlm, so a test uses one piece at a time.
        SpeichereKomposition(pfad, *k);
        return pfad;
    }

    // Page objects in a PDF file: "/Type /Page", not the "/Type /Pages" tree.
    static int PdfSeiten(const std::string& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        const std::string inhalt{std::istreambuf_iterator<char>(datei),
                                 std::istreambuf_iterator<char>()};
        // The lookahead rejects a letter after Page, so /Type /Pages is not counted while
        // /Type/Page is.
        const std::regex seite(R"(/Type\s*/Page(?![A-Za-z]))");
        return static_cast<int>(
            std::distance(std::sregex_iterator(inhalt.begin(), inhalt.end(), seite),
                          std::sregex_iterator()));
    }

    static int DunklePixel(const QImage& bild) {
        int n = 0;
        // Every second row and column is sampled, and a pixel counts when its gray value is under
        // 128.
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2)
                n += qGray(bild.pixel(x, y)) < 128;
        return n;
    }
};
} // namespace

TEST_F(Rendern, EveryPageBecomesAnImageWithMusicOnIt) {
    const std::string stueck = Partitur(40, 4);
    // With --all, the page number is put before the extension, so seite.png becomes seite-1.png,
    // seite-2.png and so on.
    const TCliErgebnis r = Rufe({"render", stueck, "-o", Pfad("seite.png"), "--all"});
    ASSERT_EQ(r.status, 0) << r.fehler;
    ASSERT_TRUE(fs::exists(Pfad("seite-1.png"))) << r.aus;
    ASSERT_TRUE(fs::exists(Pfad("seite-2.png")))
        << "forty bars in four voices fill more than a page";
    const QImage erste(QString::fromStdString(Pfad("seite-1.png")));
    ASSERT_FALSE(erste.isNull());
    EXPECT_GT(erste.height(), erste.width()) << "a portrait page";
    EXPECT_GT(DunklePixel(erste), 2000);

    ASSERT_EQ(
        Rufe({"render", stueck, "-o", Pfad("gross.png"), "--page", "1", "--zoom", "200"}).status,
        0);
    const QImage gross(QString::fromStdString(Pfad("gross.png")));
    // Zoom 200 must double the width, allowing 2 pixels for rounding.
    EXPECT_NEAR(gross.width(), 2 * erste.width(), 2);
}

TEST_F(Rendern, SvgAndPdfAreWritten) {
    const std::string stueck = Partitur(2, 1);
    ASSERT_EQ(Rufe({"render", stueck, "-o", Pfad("s.svg")}).status, 0);
    ASSERT_EQ(Rufe({"render", stueck, "-o", Pfad("s.pdf")}).status, 0);
    std::ifstream svg(Pfad("s.svg"));
    const std::string text{std::istreambuf_iterator<char>(svg), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("<svg"), std::string::npos);
    std::ifstream pdf(Pfad("s.pdf"), std::ios::binary);
    std::string kopf(5, '\0');
    pdf.read(kopf.data(), 5);
    EXPECT_EQ(kopf, "%PDF-");
}

TEST_F(Rendern, AllPagesGoIntoOnePdfDocument) {
    const std::string stueck = Partitur(40, 4);
    ASSERT_EQ(Rufe({"render", stueck, "-o", Pfad("alle.png"), "--all"}).status, 0);
    int seiten = 0;
    while (fs::exists(Pfad("alle-" + std::to_string(seiten + 1) + ".png"))) ++seiten;
    ASSERT_GE(seiten, 2);

    const TCliErgebnis r = Rufe({"render", stueck, "-o", Pfad("alle.pdf"), "--all"});
    ASSERT_EQ(r.status, 0) << r.fehler;
    EXPECT_EQ(PdfSeiten(Pfad("alle.pdf")), seiten);
    // For PDF, --all writes one document instead of numbered files, and --page 2 writes a document
    // of one page.
    EXPECT_FALSE(fs::exists(Pfad("alle-1.pdf"))) << "no file per page";

    ASSERT_EQ(Rufe({"render", stueck, "-o", Pfad("zwei.pdf"), "--page", "2"}).status, 0);
    EXPECT_EQ(PdfSeiten(Pfad("zwei.pdf")), 1);
}

// More than 499 systems on more than 300 pages (one bar to a system, one
// system to a page): the layout reaches the last bar, the PDF holds every
// page, and the last page has music on it.
TEST_F(Rendern, ALongPieceIsDrawnToItsLastBar) {
    constexpr int Takte = 520;
    const std::string stueck = Partitur(Takte, 1);
    TLadeergebnis gelesen = LadeKomposition(stueck);
    ASSERT_TRUE(gelesen);
    // These two layout values force the one-bar systems and single-system pages that the counts
    // below expect.
    gelesen.Komposition->GetAktLayout().TaktAnzahl = 1;
    gelesen.Komposition->GetAktLayout().Blatthoehe = 40;
    SpeichereKomposition(stueck, *gelesen.Komposition);

    const TCliErgebnis layout = Rufe({"layout", stueck, "--json"});
    ASSERT_EQ(layout.status, 0) << layout.fehler;
    const auto j = nlohmann::json::parse(layout.aus);
    ASSERT_EQ(j["systems"].size(), static_cast<size_t>(Takte));
    ASSERT_EQ(j["pages"].size(), static_cast<size_t>(Takte));
    EXPECT_EQ(j["systems"].back()["first_bar"], Takte);
    EXPECT_EQ(j["pages"].back()["last_system"], Takte);

    const TCliErgebnis pdf = Rufe({"render", stueck, "-o", Pfad("alle.pdf"), "--all"});
    ASSERT_EQ(pdf.status, 0) << pdf.fehler;
    EXPECT_EQ(PdfSeiten(Pfad("alle.pdf")), Takte);
    const std::string letzte = std::to_string(Takte);
    ASSERT_EQ(Rufe({"render", stueck, "-o", Pfad("letzte.png"), "--page", letzte}).status, 0);
    // The threshold is lower than for a full page, since the last page holds a single one-bar
    // system.
    EXPECT_GT(DunklePixel(QImage(QString::fromStdString(Pfad("letzte.png")))), 200);
}

TEST_F(Rendern, WrongUsageAndBadInputAreRefusedInOneLine) {
    const std::string stueck = Partitur(1, 1);
    struct Fall {
        std::vector<std::string> argumente;
        int status;
    };
    // Status 2 is for an unknown format, a missing -o, page 9 of a one-bar piece, --page together
    // with --all, and zoom 5. Status 1 is only for a missing input.
    const std::vector<Fall> faelle = {
        {{"render", stueck, "-o", Pfad("a.gif")}, 2},
        {{"render", stueck}, 2},
        {{"render", stueck, "-o", Pfad("a.png"), "--page", "9"}, 2},
        {{"render", stueck, "-o", Pfad("a.png"), "--page", "1", "--all"}, 2},
        {{"render", stueck, "-o", Pfad("a.png"), "--zoom", "5"}, 2},
        {{"render", Pfad("fehlt.vlm"), "-o", Pfad("a.png")}, 1},
    };
    for (const Fall& f : faelle) {
        const TCliErgebnis r = Rufe(f.argumente);
        EXPECT_EQ(r.status, f.status) << f.argumente.back();
        // Exactly one newline on standard error means a message of one line.
        EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    }
    // None of the refused calls may leave an image behind.
    EXPECT_FALSE(fs::exists(Pfad("a.png")));
}
#endif
