// Where an acyl or alkyl prefix goes when the name leaves it to the reader:
// acyl groups on glycerol esterify its hydroxy groups, groups before
// urethane alkylate its nitrogen, an aryl before an alkyl of a hydride's
// groups sits at the far end of that alkyl, alkyls before phenethylamine
// are on its nitrogen, and alkylated formamide and acetamide whose split
// between nitrogen and acyl side is not named fail. Expected structures are
// OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The monoacyl, diacyl and triacyl glycerols: the acyl on the oxygen of the
// hydroxy of the carbon its locant names. Unlocated, three acyl groups take
// the three hydroxy groups (by hand: OPSIN puts them on the carbons).
TEST(AcylAlkylPlaceReadings, AcylGroupsOnGlycerolAreEsters) {
  const NameCase cases[] = {
      {"2-oleoylglycerol", "CCCCCCCC/C=C\\CCCCCCCC(=O)OC(CO)CO"},
      {"1-palmitoylglycerol", "CCCCCCCCCCCCCCCC(=O)OCC(O)CO"},
      {"1,2-dioleoylglycerol", "CCCCCCCC/C=C\\CCCCCCCC(=O)OCC(CO)OC(=O)CCCCCCC/C=C\\CCCCCCCC"},
      {"1-stearoyl-2-oleoylglycerol", "CCCCCCCCCCCCCCCCCC(=O)OCC(CO)OC(=O)CCCCCCC/C=C\\CCCCCCCC"},
      {"1,3-diacetylglycerol", "CC(=O)OCC(O)COC(C)=O"},
      {"2-acetylglycerin", "CC(=O)OC(CO)CO"},
      {"1-benzoylglycerol", "O=C(OCC(O)CO)c1ccccc1"},
      {"2-oleoylglycerol hydrochloride", "Cl.CCCCCCCC/C=C\\CCCCCCCC(=O)OC(CO)CO"},
      // by hand: glycerol tripalmitate (tripalmitin).
      {"tripalmitoylglycerol",
       "CCCCCCCCCCCCCCCC(=O)OCC(COC(=O)CCCCCCCCCCCCCCC)OC(=O)CCCCCCCCCCCCCCC"},
      {"triacetylglycerol", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      // Other readings of glycerol keep theirs (by hand, as before).
      {"glycerol triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      // by hand: a located halogen in place of that carbon's hydroxy
      // (3-chloropropane-1,2-diol).
      {"1-chloroglycerol", "ClCC(O)CO"},
      {"2-methylglycerol", "CC(O)(CO)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // by hand: one or two acyl groups without locants leave the hydroxy
  // open (1- or 2-, 1,2- or 1,3-).
  const char* message = "An acyl group without a locant on glycerol";
  const FailCase failures[] = {
      {"acetylglycerol", message},
      {"palmitoylglycerol", message},
      {"diacetylglycerol", message},
      {"dioleoylglycerin", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Urethane is ethyl carbamate: the groups before it are on its nitrogen.
TEST(AcylAlkylPlaceReadings, GroupsBeforeUrethaneOnItsNitrogen) {
  const NameCase cases[] = {
      {"methylurethane", "CNC(=O)OCC"},
      {"methylurethan", "CNC(=O)OCC"},
      {"ethylurethane", "CCNC(=O)OCC"},
      {"dimethylurethane", "CN(C)C(=O)OCC"},
      {"phenylurethane", "O=C(Nc1ccccc1)OCC"},
      {"benzylurethane", "O=C(NCc1ccccc1)OCC"},
      {"methylurethane hydrochloride", "Cl.CNC(=O)OCC"},
      {"N-methylurethane", "CNC(=O)OCC"},
      {"N,N-dimethylurethane", "CN(C)C(=O)OCC"},
      {"urethane", "NC(=O)OCC"},
      {"2-chlorourethane", "NC(=O)OCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // by hand: the nitrogen takes two.
  const FailCase failures[] = {
      {"trimethylurethane", "More unlocated groups before a carbamate ester"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An aryl before an alkyl-yl whose run of groups ends in a hydride is at
// the far end of the alkyl, whether halogen or alkoxy groups of the central
// atom follow or the group is in brackets.
TEST(AcylAlkylPlaceReadings, ArylAtFarEndBeforeHydrideGroups) {
  const NameCase cases[] = {
      {"phenylethyltrichlorosilane", "Cl[Si](Cl)(Cl)CCc1ccccc1"},
      {"phenylethyldichlorosilane", "Cl[SiH](Cl)CCc1ccccc1"},
      {"phenylethyltriethoxysilane", "CCO[Si](CCc1ccccc1)(OCC)OCC"},
      {"phenylethyltrimethoxysilane", "CO[Si](CCc1ccccc1)(OC)OC"},
      {"phenylethyldichlorophosphine", "ClP(Cl)CCc1ccccc1"},
      {"phenylpropyltrichlorosilane", "Cl[Si](Cl)(Cl)CCCc1ccccc1"},
      {"phenylethylmethyldichlorosilane", "C[Si](Cl)(Cl)CCc1ccccc1"},
      {"benzylmethyldichlorosilane", "C[Si](Cl)(Cl)Cc1ccccc1"},
      {"bis(phenylethyl)methylphosphine", "CP(CCc1ccccc1)CCc1ccccc1"},
      {"tris(phenylethyl)phosphine", "P(CCc1ccccc1)(CCc1ccccc1)CCc1ccccc1"},
      {"bis(phenylethyl)amine", "N(CCc1ccccc1)CCc1ccccc1"},
      {"bis(phenylethyl)dichlorosilane", "Cl[Si](Cl)(CCc1ccccc1)CCc1ccccc1"},
      // A halogen before the group is the group's, as before.
      {"chloromethyldichlorosilane", "ClC[SiH](Cl)Cl"},
      {"chloromethyltrichlorosilane", "ClC[Si](Cl)(Cl)Cl"},
      {"ethylmethyldichlorosilane", "CC[Si](C)(Cl)Cl"},
      // by hand: 1-phenylethyl where the locant says so.
      {"bis(1-phenylethyl)amine", "CC(NC(C)c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated alkyls before phenethylamine alkylate its nitrogen, as before
// cyclohexylamine, and before another word with a central atom that atom;
// with a Greek locant the alpha carbon.
TEST(AcylAlkylPlaceReadings, AlkylsBeforePhenethylamineOnNitrogen) {
  const NameCase cases[] = {
      {"methylphenethylamine", "CNCCc1ccccc1"},
      {"dimethylphenethylamine", "CN(C)CCc1ccccc1"},
      {"ethylphenethylamine", "CCNCCc1ccccc1"},
      {"methylphenethylamine hydrochloride", "Cl.CNCCc1ccccc1"},
      {"N-methylphenethylamine", "CNCCc1ccccc1"},
      {"alpha-methylphenethylamine", "CC(N)Cc1ccccc1"},
      {"4-methylphenethylamine", "Cc1ccc(CCN)cc1"},
      // Other words with a central atom likewise.
      {"methylphenethylammonium chloride", "[Cl-].C[NH2+]CCc1ccccc1"},
      {"trimethylphenethylammonium", "C[N+](C)(C)CCc1ccccc1"},
      {"dimethylphenethylsilane", "C[SiH](C)CCc1ccccc1"},
      {"chlorodimethylphenethylsilane", "C[Si](C)(Cl)CCc1ccccc1"},
      {"methylphenethylphosphine", "CPCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Formamide and acetamide with more unlocated alkyls than the nitrogen
// takes: on formamide the rest would make another amide; on acetamide a
// count that neither fits one side nor fills both leaves the split open
// (by hand). Counts that one side or both take keep their reading.
TEST(AcylAlkylPlaceReadings, AlkylatedAmidesWithOpenSplitFail) {
  const NameCase cases[] = {
      {"dimethylformamide", "CN(C)C=O"},
      {"methylformamide", "CNC=O"},
      {"dimethylacetamide", "CN(C)C(C)=O"},
      // by hand: pivalamide; all fill both sides.
      {"trimethylacetamide", "CC(C)(C)C(N)=O"},
      {"pentamethylacetamide", "CN(C)C(=O)C(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"trimethylformamide", "before formamide than its nitrogen takes"},
      {"triethylformamide", "before formamide than its nitrogen takes"},
      {"tetramethylacetamide", "how many go on each is not named"},
      {"tetraethylacetamide", "how many go on each is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The same readings in CAS inverted form.
TEST(AcylAlkylPlaceReadings, CasInvertedForms) {
  const NameCase cases[] = {
      {"Glycerol, 1-acetyl-", "CC(=O)OCC(O)CO"},
      {"Urethane, methyl-", "CNC(=O)OCC"},
      {"Silane, trichloro(phenylethyl)-", "Cl[Si](Cl)(Cl)CCc1ccccc1"},
      {"Silane, (phenylethyl)trichloro-", "Cl[Si](Cl)(Cl)CCc1ccccc1"},
      {"Phosphine, methylbis(phenylethyl)-", "CP(CCc1ccccc1)CCc1ccccc1"},
      {"Phenethylamine, methyl-", "CNCCc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
