// velmor-cli render: lays a score out and draws its pages through the page
// painter into PNG, SVG or PDF files.
#include <filesystem>
#include <ostream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenumgebung.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "platform/qt/QtZiele.h"

namespace velmor::cli {

namespace {
// The output kind, taken only from the file extension of `-o`.
enum class TZielformat { Png, Svg, Pdf };

TZielformat FormatVon(const std::string& pfad) {
    // The extension is lowercased, so ".PNG" and ".Pdf" are accepted. Any other extension throws
    // before the score is loaded.
    std::string endung = std::filesystem::path(pfad).extension().string();
    for (char& c : endung)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung == ".png") return TZielformat::Png;
    if (endung == ".svg") return TZielformat::Svg;
    if (endung == ".pdf") return TZielformat::Pdf;
    throw Bedienfehler("-o takes a .png, .svg or .pdf file, not '" + pfad + "'");
}

// OUT.png → OUT-3.png for page 3 of several.
std::string Seitendatei(const std::string& pfad, int seite, bool mehrere) {
    // A single page keeps the path as given. With several pages, "out/score.svg" becomes
    // "out/score-3.svg" for page 3.
    if (!mehrere) return pfad;
    const std::filesystem::path p(pfad);
    return (p.parent_path() /
            (p.stem().string() + "-" + std::to_string(seite) + p.extension().string()))
        .string();
}

// The target format and the canvas size in pixels, which is the layout's page size scaled by the
// zoom.
struct TAuftrag {
    TZielformat format;
    int breite;
    int hoehe;
};

// What every page drawing needs, whatever the target.
struct TSeitenlauf {
    // These are references, so a `TSeitenlauf` must not outlive the painter, score, system table
    // and music font of `BefehlRendern` that it points to.
    TNotenSeite& maler;
    TKomposition& komposition;
    const TSystemtabelle& systeme;
    const TMusikschrift& musikschrift;

    void Zeichne(TCanvas& canvas, int seite) const {
        // The start of the page comes from the system table filled by `BerechneLayout`, so the
        // layout must be computed before any page is drawn.
        maler.ZeichneSeite(canvas, komposition, seite, systeme.GetSeitenanfang(seite), true);
    }
};

void PruefeGeschrieben(bool geschrieben, const std::string& datei) {
    if (!geschrieben) throw ESonstigeException("cannot write '" + datei + "'");
}

// PNG and SVG hold one page each: one file per page.
void ZeichneSeiteIn(const std::string& datei, const TAuftrag& a, const TSeitenlauf& lauf,
                    int seite) {
    const QString ziel = QString::fromStdString(datei);
    // A PNG is drawn in memory and only then saved. Everything that is not PNG goes to the SVG
    // canvas, because `BefehlRendern` sends PDF elsewhere.
    if (a.format == TZielformat::Png) {
        TBildCanvas canvas(a.breite, a.hoehe, &lauf.musikschrift);
        lauf.Zeichne(canvas, seite);
        PruefeGeschrieben(canvas.Speichere(ziel), datei);
        return;
    }
    TSvgCanvas canvas(ziel, a.breite, a.hoehe, &lauf.musikschrift);
    // If the SVG canvas did not open, nothing is drawn. `Abschliessen` still decides whether the
    // write counts as done.
    if (canvas.IstBereit()) lauf.Zeichne(canvas, seite);
    PruefeGeschrieben(canvas.Abschliessen(), datei);
}

// A PDF is one document with a page for every page drawn.
void ZeichnePdf(const std::string& datei, const TAuftrag& a, const TSeitenlauf& lauf, int erste,
                int letzte) {
    TPdfCanvas canvas(QString::fromStdString(datei), a.breite, a.hoehe, &lauf.musikschrift);
    bool geschrieben = canvas.IstBereit();
    // The first failure stops the loop. A new page is started only between pages, never before the
    // first one.
    for (int seite = erste; geschrieben && seite <= letzte; ++seite) {
        if (seite > erste) geschrieben = canvas.NeueSeite();
        if (geschrieben) lauf.Zeichne(canvas, seite);
    }
    // The canvas is closed even after a failure, and the write counts only if both the closing and
    // every page succeeded.
    PruefeGeschrieben(canvas.Abschliessen() && geschrieben, datei);
}
} // namespace

int BefehlRendern(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente, {"-o", "--page", "--zoom"}, {"--all"});
    const std::string eingabe = EinzigeEingabe(args);
    const auto ausgabe = args.Wert("-o");
    if (!ausgabe) throw Bedienfehler("render needs -o OUT.png, OUT.svg or OUT.pdf");
    // `--page` and `--all` exclude each other; with neither, page 1 is drawn.
    if (args.Hat("--all") && args.Hat("--page"))
        throw Bedienfehler("give either --page N or --all");
    const TZielformat format = FormatVon(*ausgabe);
    const int zoom = args.Zahl("--zoom", 100, 10, 800);

    auto komposition = LadePartitur(eingabe);
    TSystemtabelle systeme;
    BerechneLayout(*komposition, systeme);
    // At least one page is assumed, even if the layout reports none.
    const int seitenzahl = std::max(1, systeme.GetAnzSeiten());
    // The `--page` range check only guards against absurd input; the real limit is tested against
    // the laid-out page count just below.
    const int erste = args.Hat("--all") ? 1 : args.Zahl("--page", 1, 1, 1 << 20);
    if (erste > seitenzahl)
        throw Bedienfehler("--page " + std::to_string(erste) + ": the score has " +
                           std::to_string(seitenzahl) + " page(s)");
    const int letzte = args.Hat("--all") ? seitenzahl : erste;

    TZeichenumgebung umgebung("render", false);
    TNotenSeite maler(umgebung.Tabelle(), &umgebung.Bitmaps());
    maler.SetSystemtabelle(&systeme);
    maler.SetZoom(zoom / 100.0);
    // PNG uses the export mode, while SVG and PDF use the printer mode.
    maler.SetAusgabeart(format == TZielformat::Png ? TNotenSeite::Export : TNotenSeite::Drucker);
    const TNotenlayout& layout = komposition->GetAktLayout();
    // Integer arithmetic truncates: a page 595 wide at zoom 150 gives 892 pixels.
    const TAuftrag auftrag{format, layout.GetSeitenbreite() * zoom / 100,
                           layout.GetSeitenhoehe() * zoom / 100};
    const TSeitenlauf lauf{maler, *komposition, systeme, umgebung.Musikschrift()};
    if (format == TZielformat::Pdf) {
        ZeichnePdf(*ausgabe, auftrag, lauf, erste, letzte);
        aus << "wrote " << *ausgabe << " (" << (letzte - erste + 1) << " page(s))\n";
        return 0;
    }
    for (int seite = erste; seite <= letzte; ++seite) {
        // Numbered file names are used only when more than one page is drawn, so `--all` on a
        // one-page score writes OUT itself.
        const std::string datei = Seitendatei(*ausgabe, seite, letzte > erste);
        ZeichneSeiteIn(datei, auftrag, lauf, seite);
        aus << "wrote " << datei << "\n";
    }
    return 0;
}

} // namespace velmor::cli
