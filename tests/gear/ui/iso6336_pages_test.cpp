// The method B pages and the summary's "ISO 6336 B" column, as text in a file and on screen,
// and the JSON object of the rating.
#include "gear/ui/iso6336_pages.h"

#include <string>
#include <vector>

#include "gear/ui/iso6336_json.h"
#include "gear/ui/result_writers.h"
#include "gear/ui/summary_page.h"
#include "platform/cp437.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "tests/gear/result_pair.h"

namespace gear {
namespace {

using iso6336::KvRange;
using testing::SpurPairResults;

// Pins down the text, colour and JSON forms of a method B rating. The tests feed one hand-filled
// rating and the fixtures' gear pair through the writers, then compare the result with literal
// text, attributes or keys. Two fields steer the outcome: a reason in outside replaces the verdict
// but leaves the values, and defined set to false removes the values as well. The plain tests
// write to memory, while the screen fixture plays scripted keys and reads back the logged screens
// and the live cells. The baseline is white on blue, and light red is reserved for a verdict that
// falls short.
constexpr std::uint8_t kWhiteOnBlue = 0x1F, kLightRedOnBlue = 0x1C;

// Distinct made-up values, so that a value printed under the wrong label shows; both safety
// factors of each kind above the minima of Csecu = 1.5 (√1.5 = 1.2247).
iso6336::Result MadeUpRating() {
  // KA, ZW and ZX are not set here although the pages expect 1.250, 1.000 and 1.000 for them. The
  // fields outside and defined are also left as constructed, and the tests count on that meaning a
  // full rating with a verdict.
  iso6336::Result r;
  r.edition = 2019;
  r.Ft = 1234.56;
  r.v = 3.1416;
  r.Kv = 1.0526;
  r.N = 0.4321;
  r.range = KvRange::Subcritical;
  r.KHbeta = 1.3456;
  r.KHalpha = 1.0789;
  r.KFbeta = 1.2789;
  r.KFalpha = 1.0912;
  r.ZH = 2.4951;
  r.ZE = 189.8117;
  r.Zeps = 0.8766;
  r.Zbeta = 1.0123;
  r.ZB = 1.0234;
  r.ZD = 1;
  // In the paired fields index 0 is the pinion and index 1 the wheel, which the pages print as the
  // columns pignon and roue and the JSON as the suffixes 1 and 2.
  r.ZL = {1.011, 1.022};
  r.ZV = {0.961, 0.962};
  r.ZR = {0.931, 0.932};
  r.ZNT = {0.912, 0.945};
  r.sigmaH0 = 987.65;
  r.sigmaH = {1101.04, 1076.57};
  r.sigmaHG = {1350.27, 1402.53};
  // These agree with the stresses above: 1350.27 / 1101.04 = 1.2264 and 1402.53 / 1076.57 =
  // 1.3028. The first clears the minimum 1.2247 by less than 0.002, so a small change here can
  // turn a verdict.
  r.SH = {1.2264, 1.3028};
  r.Ybeta = 0.9611;
  r.YB = 1.0456;
  r.YDT = 1;
  r.YF = {1.411, 1.322};
  r.YS = {1.766, 1.877};
  r.YNT = {0.901, 0.902};
  r.YdeltarelT = {0.991, 0.992};
  r.YRrelT = {0.957, 0.958};
  r.YX = {0.971, 0.972};
  r.sigmaF = {301.44, 288.23};
  r.sigmaFG = {790.53, 802.77};
  r.SF = {2.6224, 2.7851};
  return r;
}

std::string PagesText(const GearData& g, const iso6336::Result& r) {
  // The pages go to memory and come back as UTF-8, so the expected literals can be written with
  // their accents and Greek letters.
  ResultOutput out = ResultOutput::Memory();
  ShowIso6336Pages(out, OutputKind::File, g, r);
  return out.Utf8Text();
}

std::string SummaryText(const GearData& g, const iso6336::Result& r) {
  ResultOutput out = ResultOutput::Memory();
  // The rating goes in by address, and it is what puts the method B column beside the pair's own
  // safeties.
  ShowSummary(out, OutputKind::File, g, 2, &r);
  return out.Utf8Text();
}

TEST(Iso6336Pages, BothPagesAsAFileHoldsThem) {
  // The whole text is compared, so a changed label, width or blank line fails here. Every page
  // opens and closes with an empty line, hence the two between them. Decimals depend on the
  // quantity: 1234.56 N gives 1234.6, while 189.8117 gives 189.812. The columns line up in
  // characters, not in UTF-8 bytes, as the rows with accents show.
  EXPECT_EQ(PagesText(SpurPairResults(), MadeUpRating()),
            "\n"
            "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B\n"
            "Pression superficielle (ISO 6336-2), édition 2019\n"
            "Force tangentielle : Ft= 1234.6 N   Vitesse : v= 3.142 m/s\n"
            "Facteur dynamique : Kv= 1.053  (N= 0.432, zone sous-critique)\n"
            "Facteurs de charge : KA= 1.250  KHβ= 1.346  KHα= 1.079\n"
            "ZH= 2.495  ZE= 189.812 √MPa  ZW= 1.000  ZX= 1.000\n"
            "Zε= 0.877  Zβ= 1.012  ZB= 1.023  ZD= 1.000\n"
            "                                            pignon        roue\n"
            "Facteur lubrifiant : ZL                      1.011       1.022\n"
            "Facteur de vitesse : ZV                      0.961       0.962\n"
            "Facteur de rugosité : ZR                     0.931       0.932\n"
            "Facteur de durée : ZNT                       0.912       0.945\n"
            "Contrainte de contact en MPa : σH           1101.0      1076.6\n"
            "Limite de pression en MPa : σHG             1350.3      1402.5\n"
            "Sécurité à la pression : SH                  1.226       1.303\n"
            "\n"
            "Verdict (SHmin= √Csecu= 1.225) : sécurité à la pression suffisante\n"
            "\n"
            "\n"
            "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B\n"
            "Rupture en pied de dent (ISO 6336-3), édition 2019\n"
            "Facteurs de charge : KA= 1.250  Kv= 1.053  KFβ= 1.279  KFα= 1.091\n"
            "Yβ= 0.961  YB (roue)= 1.046  YDT= 1.000\n"
            "                                            pignon        roue\n"
            "Facteur de forme : YF                        1.411       1.322\n"
            "Facteur de concentration : YS                1.766       1.877\n"
            "Facteur de durée : YNT                       0.901       0.902\n"
            "Facteur d'entaille : YδrelT                  0.991       0.992\n"
            "Facteur de rugosité : YRrelT                 0.957       0.958\n"
            "Facteur de dimension : YX                    0.971       0.972\n"
            "Contrainte en pied en MPa : σF               301.4       288.2\n"
            "Limite de rupture en MPa : σFG               790.5       802.8\n"
            "Sécurité à la rupture : SF                   2.622       2.785\n"
            "\n"
            "Verdict (SFmin= Csecu= 1.500) : sécurité à la rupture suffisante\n"
            "\n");
}

// One gear below the minimum fails the verdict; outside the method's domain there is none.
TEST(Iso6336Pages, VerdictsAgainstTheMinimaAndWithoutOne) {
  const GearData g = SpurPairResults();
  iso6336::Result r = MadeUpRating();
  // Each page gets its failing value on a different gear, the wheel for pitting and the pinion for
  // bending, so a verdict that looked at one gear only would be caught. Both values would print
  // like the minimum, 1.225 and 1.500, so the comparison has to use the unrounded numbers.
  r.SH[1] = 1.2246;
  r.SF[0] = 1.4999;
  std::string text = PagesText(g, r);
  EXPECT_NE(text.find("Verdict (SHmin= √Csecu= 1.225) : sécurité à la pression insuffisante\n"),
            std::string::npos);
  EXPECT_NE(text.find("Verdict (SFmin= Csecu= 1.500) : sécurité à la rupture insuffisante\n"),
            std::string::npos);

  // Main resonance: the values stay, the verdict gives way to the reason.
  r = MadeUpRating();
  // The rating was reset just before, so the safeties are sufficient again and the missing verdict
  // can come only from the reason.
  r.outside = "résonance principale de Kv (0.85 < N = 1.02 ≤ 1.15)";
  text = PagesText(g, r);
  EXPECT_NE(text.find("Sécurité à la pression : SH                  1.226       1.303\n\n"
                      "Pas de verdict : résonance principale de Kv (0.85 < N = 1.02 ≤ 1.15)\n"),
            std::string::npos)
      << text;

  // Outside the method's geometry: no value at all, the reason on each page.
  r.outside = "pied du pignon sans section critique (raccordement)";
  // The reason alone would keep the table, as the case above shows; this flag is what takes it
  // away. The headings stay, so each page still says which calculation was left out.
  r.defined = false;
  EXPECT_EQ(PagesText(g, r),
            "\n"
            "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B\n"
            "Pression superficielle (ISO 6336-2), édition 2019\n"
            "\n"
            "Pas de verdict : pied du pignon sans section critique (raccordement)\n"
            "\n"
            "\n"
            "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B\n"
            "Rupture en pied de dent (ISO 6336-3), édition 2019\n"
            "\n"
            "Pas de verdict : pied du pignon sans section critique (raccordement)\n"
            "\n");
}

// The safeties of the fixtures' pair (SH1 1.969, SH2 1.942, SF1 3.103, SF2 0.950 below
// 1.5) with method B's beside them from column 61.
TEST(Iso6336Pages, SummaryShowsTheMethodBColumnBesideTheSafeties) {
  // The two ratings are judged apart: on the last row the pair's own SF2 of 0.950 is insufficient
  // while method B's 2.785 is sufficient. The heading stands after 60 blanks, which puts it over
  // the values at column 61.
  const std::string text = SummaryText(SpurPairResults(), MadeUpRating());
  EXPECT_NE(text.find("Sécurités demandées : SHmin= √Csecu= 1.225  SFmin= Csecu= 1.500\n"
                      "                                                            ISO 6336 B\n"
                      "Sécurité à la pression (pignon) : SH1= 1.969  suffisante     1.226 suff.\n"
                      "Sécurité à la pression (roue) : SH2= 1.942  suffisante       1.303 suff.\n"
                      "Sécurité à la rupture (pignon) : SF1= 3.103  suffisante      2.622 suff.\n"
                      "Sécurité à la rupture (roue) : SF2= 0.950  insuffisante      2.785 suff.\n"),
            std::string::npos)
      << text;
}

TEST(Iso6336Pages, SummaryCellsOfAShortfallAResonanceAndAPairOutside) {
  iso6336::Result r = MadeUpRating();
  // Both cells print 1.225, but 1.2246 is below 1.2247 and fails. The next line shows that a
  // safety equal to its minimum passes.
  EXPECT_EQ(Iso6336SafetyCell(r, 1.2246, 1.2247), " 1.225 insuff.");
  EXPECT_EQ(Iso6336SafetyCell(r, 1.2247, 1.2247), " 1.225 suff.");
  r.outside = "résonance principale de Kv (0.85 < N = 1.02 ≤ 1.15)";
  // The cell is in code page 437, so the accent needs converting before the comparison; the other
  // cells are plain ASCII. The resonance takes the place of the verdict even though 1.5 is above
  // 1.2.
  EXPECT_EQ(platform::Utf8FromCp437(Iso6336SafetyCell(r, 1.5, 1.2)), " 1.500 résonance");
  r.defined = false;
  // The reason for the resonance is still set, so this also checks that an undefined rating comes
  // first and that its number is not shown.
  EXPECT_EQ(Iso6336SafetyCell(r, 1.5, 1.2), "hors domaine");
}

class Iso6336Screen : public ScriptedConsole {
 protected:
  // The base fixture has to be set up first, since the window and colour are applied to its
  // console. The window is 76 columns by 21 rows, counted from 1, so page text begins at column 3.
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetWindow(3, 3, 78, 23);
    platform::SetAttr(kWhiteOnBlue);
  }
  static int RowStarting(const std::string& text) {
    // Searches the live screen inside the window only. Rows start at 1, so 0 can stand for not
    // found, and callers check for it before using the row.
    for (int row = 3; row <= 23; ++row)
      if (Cells(row, 3, 78).starts_with(text)) return row;
    return 0;
  }
};

// Each page fits the page window with its pause; a verdict that falls short is light red.
TEST_F(Iso6336Screen, EachPageFitsTheWindowAndAShortfallIsLightRed) {
  const GearData g = SpurPairResults();
  iso6336::Result r = MadeUpRating();
  // Below 1.5 on the wheel only, so the shortfall belongs to the second page.
  r.SF[1] = 1.2;
  // One Enter for the pause of each page.
  Keys("\r\r");
  ResultOutput out = ResultOutput::Console();
  ShowIso6336Pages(out, OutputKind::Screen, g, r);
  const std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_EQ(screens.size(), 2u);
  // Logged rows count from 0 and include the two columns left of the window. The page's opening
  // blank line is on screen row 3, so the title is at index 3, and the pause at index 22 is screen
  // row 23, the last of the window.
  EXPECT_EQ(screens[0][3], "  CAPACITE DE CHARGE ISO 6336:2019 - METHODE B");
  EXPECT_EQ(screens[0][22], "                        retour chariot pour continuer");
  EXPECT_EQ(screens[1][3], "  CAPACITE DE CHARGE ISO 6336:2019 - METHODE B");
  EXPECT_EQ(screens[1][4], "  Rupture en pied de dent (ISO 6336-3), édition 2019");
  // The second page is still on the screen after the call returns, so its verdict can be looked up
  // there.
  const int verdict = RowStarting("Verdict (SFmin= Csecu= 1.500)");
  ASSERT_NE(verdict, 0);
  EXPECT_EQ(AttrAt(3, verdict), kLightRedOnBlue);
  // Two rows up, past the blank line, is the row of the SF values: only the verdict is red, and
  // the next check sees the colour put back.
  EXPECT_EQ(AttrAt(3, verdict - 2), kWhiteOnBlue);
  EXPECT_EQ(platform::Attr(), kWhiteOnBlue);
}

// The saved pages: the summary with its column, then the two pages; without a method B
// rating, the set as it always was.
TEST_F(Iso6336Screen, SavedSetEndsWithTheSummaryAndTheTwoPages) {
  GearData g = SpurPairResults();
  const iso6336::Result r = MadeUpRating();
  const std::string plain = ResultPagesText(g, 2);
  const std::string rated = ResultPagesText(g, 2, &r);
  EXPECT_EQ(plain.find("ISO 6336"), std::string::npos);
  const std::size_t summary = rated.find("SYNTHESE DE L'ENGRENAGE");
  // The line end makes this match the column heading only, as the page titles read ISO 6336:2019.
  const std::size_t column = rated.find("ISO 6336 B\n");
  const std::size_t pitting = rated.find("Pression superficielle (ISO 6336-2)");
  const std::size_t bending = rated.find("Rupture en pied de dent (ISO 6336-3)");
  EXPECT_TRUE(summary < column && column < pitting && pitting < bending);
  // The same text as the pages written on their own, so nothing may follow them in the saved set.
  EXPECT_TRUE(rated.ends_with(PagesText(g, r)));
}

// The command line's pages are built in memory and leave the console alone: not a cell, not
// the cursor, not the colour changes (a file saved from the screens still writes its blank
// line and colours there, as the screens always had them).
TEST_F(Iso6336Screen, PagesInMemoryLeaveTheConsoleAlone) {
  platform::WriteLine("avant");
  // A colour other than the fixture's, with the cursor moved by the line above, so that a reset to
  // the usual state would show as a change.
  platform::SetAttr(0x2E);
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(Row(row));
  const int col = platform::Scr().CursorCol(), line = platform::Scr().CursorRow();
  GearData g = SpurPairResults();
  const iso6336::Result r = MadeUpRating();
  // Proves that the pages were really built, without which the unchanged console would mean
  // nothing.
  EXPECT_NE(ResultPagesText(g, 2, &r).find("DONNEES DE PUISSANCE"), std::string::npos);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), rows[row - 1]) << row;
  EXPECT_EQ(platform::Scr().CursorCol(), col);
  EXPECT_EQ(platform::Scr().CursorRow(), line);
  EXPECT_EQ(platform::Attr(), 0x2E);

  ResultOutput saved = ResultOutput::File("");
  ShowPowerData(saved, OutputKind::File, g);
  // The contrast with the memory output: writing this page to a file output moves the console
  // cursor down one line. The colour keeps its background 2 and takes foreground F, from 0x2E to
  // 0x2F.
  EXPECT_EQ(platform::Scr().CursorRow(), line + 1);
  EXPECT_EQ(platform::Attr(), 0x2F) << "white on the green set above";
}

// Exactly the keys of the command line's object, in their order, then the edition and the
// units.
TEST(Iso6336Json, KeysUnitsAndNullsOutsideTheMethod) {
  const std::vector<std::string> keys = {
      "Ft",        "v",        "Kv",          "KHbeta",   "KFbeta",      "KHalpha",     "KFalpha",
      "ZH",        "ZE",       "Zeps",        "Zbeta",    "ZB",          "ZD",          "ZL1",
      "ZL2",       "ZV1",      "ZV2",         "ZR1",      "ZR2",         "ZW",          "ZX",
      "ZNT1",      "ZNT2",     "sigmaH0",     "sigmaH1",  "sigmaH2",     "sigmaHG1",    "sigmaHG2",
      "SH1",       "SH2",      "YF1",         "YF2",      "YS1",         "YS2",         "Ybeta",
      "YB",        "YDT",      "YNT1",        "YNT2",     "YdeltarelT1", "YdeltarelT2", "YRrelT1",
      "YRrelT2",   "YX1",      "YX2",         "sigmaF01", "sigmaF02",    "sigmaF1",     "sigmaF2",
      "sigmaFG1",  "sigmaFG2", "SF1",         "SF2",      "zn1",         "zn2",         "epsalphan",
      "sFn1",      "sFn2",     "rhoF1",       "rhoF2",    "hFe1",        "hFe2",        "alphaFen1",
      "alphaFen2", "cprime",   "cgammaalpha", "N",        "edition",     "unites"};
  iso6336::Result r = MadeUpRating();
  const nlohmann::ordered_json json = Iso6336Json(r);
  std::vector<std::string> got;
  // The ordered JSON type keeps insertion order, so comparing the lists checks the order of the
  // keys as well as their names.
  for (const auto& [key, value] : json.items()) got.push_back(key);
  EXPECT_EQ(got, keys);
  // The JSON carries the full value, where the page prints 1.303.
  EXPECT_EQ(json["SH2"], 1.3028);
  EXPECT_EQ(json["sigmaHG1"], 1350.27);
  EXPECT_EQ(json["edition"], 2019);
  // Every key has a unit except the units object itself, 68 for the 69 keys. A quantity without
  // dimension has an empty string, not a missing entry.
  EXPECT_EQ(json["unites"].size(), keys.size() - 1);
  EXPECT_EQ(json["unites"]["Ft"], "N");
  EXPECT_EQ(json["unites"]["sigmaF1"], "MPa");
  EXPECT_EQ(json["unites"]["ZE"], "√MPa");
  EXPECT_EQ(json["unites"]["alphaFen2"], "rad");
  EXPECT_EQ(json["unites"]["SF1"], "");

  r.defined = false;
  r.outside = "cercle de tête du pignon dans son cercle de base";
  const nlohmann::ordered_json outside = Iso6336Json(r);
  // The keys stay and their values become null, so a reader finds the same object whether or not
  // the method applies.
  EXPECT_TRUE(outside["Ft"].is_null());
  EXPECT_TRUE(outside["SF2"].is_null());
  EXPECT_EQ(outside["edition"], 2019);
}

TEST(Iso6336Json, ResultJsonAddsTheObjectAndTheReasonOnlyWhenRated) {
  GearData g = SpurPairResults();
  iso6336::Result r = MadeUpRating();
  const nlohmann::ordered_json plain = ResultJson(g, 2);
  EXPECT_FALSE(plain.contains("iso6336"));
  r.outside = "résonance principale de Kv (0.85 < N = 1.02 ≤ 1.15)";
  const nlohmann::ordered_json rated = ResultJson(g, 2, &r);
  std::vector<std::string> plainKeys, ratedKeys;
  for (const auto& [key, value] : plain.items()) plainKeys.push_back(key);
  // Leaves out the one added key; the rest must match the plain result in name and order.
  for (const auto& [key, value] : rated.items())
    if (key != "iso6336") ratedKeys.push_back(key);
  EXPECT_EQ(ratedKeys, plainKeys);
  // A reason alone does not blank the object, since the rating is still defined. The reason is
  // also added as the last warning, with its prefix.
  EXPECT_EQ(rated["iso6336"]["SF1"], 2.6224);
  EXPECT_EQ(rated["avertissements"].back(),
            "ISO 6336 B : résonance principale de Kv (0.85 < N = 1.02 ≤ 1.15)");
}

}  // namespace
}  // namespace gear
