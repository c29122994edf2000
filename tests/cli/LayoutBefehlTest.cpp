/*
 * Checks the layout command on fresh scores: its JSON systems and pages, its plain table and its
 * usage errors.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliAufruf.h"
#include "cli/CliOrdner.h"

namespace {
class LayoutBefehl : public TCliOrdner {};

// Every bar lands in exactly one system, systems follow each other bar by
// bar and down the pages, and slices advance left to right in a system.
TEST_F(LayoutBefehl, JsonListsSystemsPagesAndSlices) {
    // Sixty 3/4 bars need more than one system. Each 3/4 bar has six eighth slices, hence bars × 6
    // slices per system.
    ASSERT_EQ(Rufe({"new", "--bars", "60", "--time", "3/4", "-o", Pfad("a.vlm")}).status, 0);
    const TCliErgebnis e = Rufe({"layout", Pfad("a.vlm"), "--json"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto j = nlohmann::json::parse(e.aus);
    ASSERT_GT(j["systems"].size(), 1u);
    int naechsterTakt = 1;
    int seite = 1;
    for (const auto& system : j["systems"]) {
        // Systems must cover the bars without gap or overlap, so after all systems the next bar is
        // 61, and the page number never goes back.
        EXPECT_EQ(system["first_bar"], naechsterTakt);
        naechsterTakt += system["bars"].get<int>();
        EXPECT_GE(system["page"].get<int>(), seite);
        seite = system["page"];
        int x = 0;
        for (const auto& slice : system["slices"]) {
            EXPECT_GE(slice["x"].get<int>(), x);
            EXPECT_GE(slice["width"].get<int>(), 0);
            x = slice["x"];
        }
        EXPECT_EQ(system["slices"].size(), system["bars"].get<size_t>() * 6);
    }
    EXPECT_EQ(naechsterTakt, 61);
    ASSERT_EQ(j["pages"].size(), static_cast<size_t>(seite));
    EXPECT_EQ(j["pages"][0]["first_system"], 1);
    EXPECT_EQ(j["pages"].back()["last_system"], j["systems"].size());
}

TEST_F(LayoutBefehl, TableAndUsage) {
    ASSERT_EQ(Rufe({"new", "--bars", "3", "-o", Pfad("a.vlm")}).status, 0);
    const TCliErgebnis tabelle = Rufe({"layout", Pfad("a.vlm")});
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    // Three bars give a single system on a single page in the table.
    EXPECT_NE(tabelle.aus.find("system 1: bars 1 (+3), page 1"), std::string::npos) << tabelle.aus;
    EXPECT_NE(tabelle.aus.find("1 systems on 1 pages"), std::string::npos) << tabelle.aus;
    EXPECT_EQ(Rufe({"layout"}).status, 2);
    // --pages is not a layout option, and a missing file is a read error with status 1.
    EXPECT_EQ(Rufe({"layout", Pfad("a.vlm"), "--pages"}).status, 2);
    EXPECT_EQ(Rufe({"layout", Pfad("fehlt.vlm")}).status, 1);
}
} // namespace
