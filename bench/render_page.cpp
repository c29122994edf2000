// Drawing one full page — four staves of eighth-note chords — onto a Qt
// image with the music font, as the score window does on a full redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "Akkordpartitur.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/FontGlyphBitmaps.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"

namespace {
void GanzeSeite(benchmark::State& state) {
    // This must be set before the application object exists, so that Qt picks the offscreen
    // platform and the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_render_page";
    char* argv[] = {name, nullptr};
    QGuiApplication anwendung(argc, argv);
    TUrsprungsSymbole tabelle;
    const TMusikschrift musikschrift(tabelle, Musikschriftordner());
    // The start font is chosen only after loading the music font was tried, because the choice
    // depends on whether it loaded.
    tabelle.WaehleStartschrift(musikschrift.IstGeladen());
    const TFontGlyphBitmaps bitmaps(musikschrift);
    auto k = Akkordpartitur(40);
    TSystemtabelle systeme;
    // Layout runs once, outside the timed loop, so only the drawing of page 1 is measured.
    BerechneLayout(*k, systeme);
    TNotenSeite seite(tabelle, &bitmaps);
    seite.SetSystemtabelle(&systeme);
    seite.SetAusgabeart(TNotenSeite::Export);
    const TNotenlayout& layout = k->GetAktLayout();
    for (auto _ : state) {
        // A new canvas, sized to the layout's page, is made in each iteration.
        TBildCanvas bild(layout.GetSeitenbreite(), layout.GetSeitenhoehe(), &musikschrift);
        seite.ZeichneSeite(bild, *k, 1, systeme.GetSeitenanfang(1), true);
        // Touching the pixels keeps the compiler from dropping the drawing as unused.
        benchmark::DoNotOptimize(bild.Bild().constBits());
    }
    // Reports the size of the page's note-hit list after the last draw.
    state.counters["Noten"] = static_cast<double>(seite.GetNotenTreffer().Alle().size());
}
} // namespace

BENCHMARK(GanzeSeite)->Unit(benchmark::kMillisecond);
