/*
 * Runs the bundled demo score through dump, layout --json and render to PNG and checks each
 * result, in builds with Qt only.
 */
#ifdef VELMOR_MIT_QT
// The demo score that `scripts/run` opens reads, dumps, lays out and renders.
#include <gtest/gtest.h>

#include <QImage>

#include <nlohmann/json.hpp>

#include "cli/CliAufruf.h"
#include "cli/CliOrdner.h"

namespace {
class Demo : public TCliOrdner {
  protected:
    const std::string demo = std::string(VELMOR_RESOURCES) + "/demo/Demo.vlm";
};
} // namespace

TEST_F(Demo, ReadsDumpsLaysOutAndRenders) {
    const TCliErgebnis dump = Rufe({"dump", demo});
    ASSERT_EQ(dump.status, 0) << dump.fehler;
    const auto json = nlohmann::json::parse(dump.aus);
    ASSERT_TRUE(json.contains("voices"));
    EXPECT_EQ(json["voices"].size(), 4u) << "soprano, alto, tenor and bass";
    ASSERT_TRUE(json.contains("bars"));
    // The demo's bar count is only bounded, so the test does not fix its exact length.
    EXPECT_GE(json["bars"].size(), 16u);
    EXPECT_LE(json["bars"].size(), 25u);

    const TCliErgebnis layout = Rufe({"layout", demo, "--json"});
    ASSERT_EQ(layout.status, 0) << layout.fehler;
    EXPECT_FALSE(nlohmann::json::parse(layout.aus).empty());

    const TCliErgebnis bild = Rufe({"render", demo, "-o", Pfad("demo.png"), "--page", "1"});
    ASSERT_EQ(bild.status, 0) << bild.fehler;
    const QImage seite(QString::fromStdString(Pfad("demo.png")));
    ASSERT_FALSE(seite.isNull());
    // Every second pixel in each direction is sampled, and those with a gray value under 128 count
    // as ink.
    int dunkel = 0;
    for (int y = 0; y < seite.height(); y += 2)
        for (int x = 0; x < seite.width(); x += 2)
            dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 2000) << "the page shows music";
}
#endif
