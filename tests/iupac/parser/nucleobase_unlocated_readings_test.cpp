// Unlocated groups before the trivially named nucleobases, barbituric acid,
// choline and the benzophenone-type ketones. A halogen or nitro group goes
// to the one ring carbon such names mean (5-fluorocytosine,
// 8-bromoguanine, 5-bromobarbituric acid); other groups name no place and
// fail, as do copies that may sit on either ring of benzophenone.
// Expected structures are OPSIN's unless a comment says "by hand".
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(NucleobaseUnlocatedReadings, HalogenTakesTheNamedRingCarbon) {
  const NameCase cases[] = {
      // by hand: OPSIN puts the group on the amino nitrogen.
      {"fluorocytosine", "Nc1nc(=O)[nH]cc1F"},
      {"nitrocytosine hydrochloride", "Nc1nc(=O)[nH]cc1N(=O)=O.Cl"},
      {"bromoguanine", "Nc1nc2nc(Br)[nH]c2c(=O)[nH]1"},
      {"chloroxanthine", "ClC1=NC=2NC(NC(C2N1)=O)=O"},
      {"chloro-1-methylxanthine", "ClC1=NC=2NC(N(C(C2N1)=O)C)=O"},
      // by hand: OPSIN puts the chlorine on a methyl.
      {"chlorotheobromine", "Cn1c(Cl)nc2c1c(=O)[nH]c(=O)n2C"},
      {"bromobarbituric acid", "BrC1C(NC(NC1=O)=O)=O"},
      // OPSIN writes the nitro group charge-separated.
      {"nitrobarbituric acid", "O=N(=O)C1C(NC(NC1=O)=O)=O"},
      // Readings kept: two bromines fill C5; the methyl on theobromine's
      // free NH is caffeine (by hand).
      {"dibromobarbituric acid", "BrC1(Br)C(=O)NC(=O)NC1=O"},
      {"methyltheobromine", "Cn1c(=O)c2c(ncn2C)n(C)c1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "methylcytosine" is 1-, 3-, 5- or N4-methylcytosine, "dimethylxanthine"
// theophylline, theobromine or paraxanthine, "methylcholine" an O-methyl
// ether or beta-methylcholine, "dichlorobenzophenone" the 4,4'-, 2,4'- or
// 3,4-isomer among others: by hand, each fails.
TEST(NucleobaseUnlocatedReadings, GroupsThatNameNoPlaceFail) {
  const char* unlike = "free places are not alike";
  const char* copies = "Unlocated copies of one group on a ring";
  const char* chain = "Unlocated alkyl groups on the chain";
  // Halogens may be on thymine's methyl as well ("trifluorothymine").
  const char* thymineHalogen = "Unlocated halogens before thymine";
  const FailCase failures[] = {
      {"methylcytosine", unlike},       {"hydroxycytosine", unlike},
      {"Cytosine, methyl-", unlike},    {"ethylxanthine", unlike},
      {"dimethylxanthine", unlike},     {"methyl-8-phenylxanthine", unlike},
      {"methylguanine", unlike},        {"acetylguanine", unlike},
      {"methylthymine", unlike},        {"bromothymine", thymineHalogen},
      {"benzyltheophylline", unlike},   {"aminobarbituric acid", unlike},
      {"dichlorobenzophenone", copies}, {"dimethylbenzil", copies},
      {"dichlorobenzanilide", copies},  {"methylcholine", chain},
      {"ethylcholine chloride", chain}, {"fluoromethylcholine", chain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
