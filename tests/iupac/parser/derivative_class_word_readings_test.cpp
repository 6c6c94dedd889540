// Derivative and class-word names: multiplied located groups before a class
// word ("di-2-propenyl trisulfide", "Trisulfide, di-2-propenyl"), counted
// halides after ethylene and propylene ("propylene dichloride"), halide
// words with halogen prefixes after a compound, the CAS headings of
// diselenides and ditellurides, nitriles and oximes beside an acid word,
// and the messages of the derivative families that no rule reads. Expected
// structures are OPSIN's for the equivalent systematic names, or by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The locant after di or tri is the group's own, in every copy.
TEST(LocatedGroupCopies, MultiplierBeforeALocatedGroupCountsWholeGroups) {
  const NameCase cases[] = {
      {"di-2-propenyl trisulfide", "C(C=C)SSSCC=C"},
      {"Trisulfide, di-2-propenyl", "C(C=C)SSSCC=C"},
      {"Disulfide, di-2-propenyl", "C(C=C)SSCC=C"},
      {"Ether, di-2-propenyl", "C(C=C)OCC=C"},
      {"Di-2-propenyl ether", "C(C=C)OCC=C"},
      {"di-1-propenyl sulfide", "C(=CC)SC=CC"},
      {"di-2-chloroethyl ether", "ClCCOCCCl"},
      {"di-2-methylpropyl ether", "CC(COCC(C)C)C"},
      {"di-2-ethylhexyl phthalate", "C(C=1C(C(=O)OCC(CCCC)CC)=CC=CC1)(=O)OCC(CCCC)CC"},
      {"tri-2-chloroethyl phosphate", "P(=O)(OCCCl)(OCCCl)OCCCl"},
      // Ring groups read so before as well.
      {"di-2-pyridyl ketone", "N1=C(C=CC=C1)C(=O)C1=NC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Run together with amine the copies are the nitrogen's groups, the number
// each alkyl's attachment carbon, as in "2-butylamine"; a number that
// names no such carbon fails. Expected structures are OPSIN's for
// the bracketed names ("bis(butan-2-yl)amine").
TEST(LocatedGroupCopies, MultiplierBeforeALocatedAlkylAmineCountsItsGroups) {
  const NameCase cases[] = {
      {"di-2-butylamine", "CCC(C)NC(C)CC"},
      {"tri-2-butylamine", "CCC(C)N(C(C)CC)C(C)CC"},
      {"di-2-propylamine", "CC(C)NC(C)C"},
      {"di-2-pentylamine", "CCCC(C)NC(C)CCC"},
      {"di-3-pentylamine", "CCC(CC)NC(CC)CC"},
      {"Di-2-octylamine", "CCCCCCC(C)NC(C)CCCCCC"},
      {"di-2-butylamine hydrochloride", "CCC(C)NC(C)CC.Cl"},
      // The nitrogen's other group before them, and the ammonium salt.
      {"N-methyl-di-2-butylamine", "CCC(C)N(C)C(C)CC"},
      {"N-ethyl-di-2-butylamine", "CCC(C)N(CC)C(C)CC"},
      {"di-2-butylammonium chloride", "CCC(C)[NH2+]C(C)CC.[Cl-]"},
      // The number is the group's own (bis(2-ethylhexyl)amine).
      {"di-2-ethylhexylamine", "CCCCC(CC)CNCC(CC)CCCC"},
      {"di-2-chloroethylamine", "ClCCNCCCl"},
      {"di-1-propylamine", "CCCNCCC"},
      // After a ring group the copies stay the ring group's, as before
      // (di(furan-2-yl)methanamine).
      {"di-2-furylmethylamine", "NC(c1ccco1)c1ccco1"},
      // Before a class word as before.
      {"di-2-butyl ketone", "CCC(C)C(=O)C(C)CC"},
      {"di-2-propyl peroxide", "CC(C)OOC(C)C"},
      {"di-2-butyl sulfide", "CCC(C)SC(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"di-2-ethylamine", "names no place of the group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One group on each carbon of the alkylene, as after a diyl name.
TEST(AlkyleneDihalides, CountedHalidesTakeOneCarbonEach) {
  const NameCase cases[] = {
      {"propylene dichloride", "ClCC(C)Cl"},
      {"propylene dibromide", "BrCC(C)Br"},
      {"(S)-propylene dichloride", "C[C@@H](CCl)Cl"},
      {"ethylene dicyanide", "C(CCC#N)#N"},
      {"propylene dicyanide", "CC(C#N)CC#N"},
      {"ethylene diazide", "N(=[N+]=[N-])CCN=[N+]=[N-]"},
      {"ethane-1,2-diyl diazide", "N(=[N+]=[N-])CCN=[N+]=[N-]"},
      // An isocyanide bonds through its nitrogen.
      {"ethylene diisocyanide", "[N+](#[C-])CC[N+]#[C-]"},
      {"propylene diisocyanide", "CC(C[N+]#[C-])[N+]#[C-]"},
      {"propane-1,3-diyl diisocyanide", "[C-]#[N+]CCC[N+]#[C-]"},
      // The dictionary's names keep their readings.
      {"ethylene dibromide", "BrCCBr"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A count other than the alkylene's two bonds fills no group.
TEST(AlkyleneDihalides, OtherCountsFail) {
  const FailCase cases[] = {
      {"propylene trichloride", "no cation"},
      {"methylene tricyanide", "counted halide or pseudohalide"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A counted isocyanide word after a compound is the cyanide ion of a salt,
// never a neutral HNC beside the compound: a metal takes the ions, and
// after a compound with no base the name fails.
TEST(CountedIsocyanides, AreCyanideIonsOfASalt) {
  const NameCase cases[] = {
      {"mercury diisocyanide", "[Hg+2].[C-]#N.[C-]#N"},
      {"calcium diisocyanide", "[Ca+2].[C-]#N.[C-]#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase fails[] = {
      {"ethanol diisocyanide", "no base"},
      {"benzene diisocyanide", "no base"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// Read as it stands the compound would stand beside an interhalogen.
TEST(HalideHalogens, HalogenPrefixOnAHalideWordAfterACompoundFails) {
  const FailCase cases[] = {
      {"ethylene chlorobromide", "halogen prefix"},   {"ethylene bromochloride", "halogen prefix"},
      {"propylene chlorobromide", "halogen prefix"},  {"styrene chlorobromide", "halogen prefix"},
      {"phosphorus chlorobromide", "halogen prefix"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  const NameCase kept[] = {
      {"ethyl bromide", "CCBr"},
      {"1-bromo-2-chloroethane", "BrCCCl"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

TEST(ClassHeadings, DiselenideAndDitellurideHeadingsPutBack) {
  const NameCase cases[] = {
      {"Diselenide, diphenyl", "C1(=CC=CC=C1)[Se][Se]C1=CC=CC=C1"},
      {"Diselenide, dimethyl", "C[Se][Se]C"},
      {"Ditelluride, diethyl", "C(C)[Te][Te]CC"},
      {"Trisulphide, dimethyl", "CSSSC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A nitrile is no base: the acid word after a nitrile alcohol is its ester,
// and "acid chloride" after a cyano acid is its acid chloride.
TEST(NitrileNitrogen, TakesNoAcid) {
  const NameCase cases[] = {
      {"lactonitrile acetate", "C(C)(=O)OC(C)C#N"},
      {"mandelonitrile acetate", "C(C)(=O)OC(C1=CC=CC=C1)C#N"},
      {"4-cyanobenzoic acid chloride", "C(#N)C1=CC=C(C(=O)Cl)C=C1"},
      {"cyanoacetic acid chloride", "C(#N)CC(=O)Cl"},
      // An amine beside the nitrile still takes the acid.
      {"aminoacetonitrile hydrochloride", "Cl.NCC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase fails[] = {{"benzonitrile acetate", "no base"}};
  ExpectFailures(std::begin(fails), std::end(fails));
}

// An oxime takes no acid either: "acetone oxime acetate" names the O-acetyl
// oxime, not a salt. An amidoxime is a base, and a hydrochloride word names
// its hydrogen chloride as before.
TEST(OximeNitrogen, TakesNoAcid) {
  const NameCase cases[] = {
      {"formamidoxime acetate", "C(=NO)N.CC(=O)O"},
      {"acetone oxime hydrochloride", "CC(=NO)C.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase fails[] = {
      {"acetone oxime acetate", "O-acyl oxime"},
      {"acetophenone oxime acetate", "O-acyl oxime"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// The families that no rule reads fail with a message that names them.
TEST(UnreadDerivatives, FailuresNameTheFamily) {
  const FailCase cases[] = {
      {"tert-butyl hydroperoxide", "Hydroperoxide class names"},
      {"cumene hydroperoxide", "Hydroperoxide class names"},
      {"Hydroperoxide, 1,1-dimethylethyl", "Hydroperoxide class names"},
      {"acetone azine", "Azine class names"},
      {"Benzaldehyde, azine", "Azine class names"},
      {"acetone ketazine", "Azine class names"},
      {"salicylaldazine", "Azine class names"},
      {"acetaldehyde diethyl acetal", "Acetal and ketal"},
      {"acetone dimethyl ketal", "Acetal and ketal"},
      {"acetone cyanohydrin", "Cyanohydrin and halohydrin"},
      {"ethylene chlorohydrin", "Cyanohydrin and halohydrin"},
      {"acetone imine", "Imine and anil"},
      {"benzaldehyde anil", "Imine and anil"},
      {"caprolactam", "Lactam names"},
      {"epsilon-caprolactam", "Lactam names"},
      {"butan-4-olide", "ending in -olide"},
      {"pentadecanolide", "ending in -olide"},
      {"hexamethylene diisocyanate", "Polymethylene groups"},
      {"hexamethylenediamine", "Polymethylene groups"},
      {"tetramethylene sulfone", "Polymethylene groups"},
      {"dimethyl tetrasulfide", "more than three sulfur atoms"},
      {"Tetrasulfide, diethyl", "more than three sulfur atoms"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// The forms the messages name read.
TEST(UnreadDerivatives, NamedFormsRead) {
  const NameCase cases[] = {
      {"2-hydroperoxy-2-methylpropane", "CC(C)(C)OO"},
      {"1,2-bis(propan-2-ylidene)hydrazine", "CC(C)=NN=C(C)C"},
      {"1,1-diethoxyethane", "CCOC(C)OCC"},
      {"2-hydroxy-2-methylpropanenitrile", "CC(C)(O)C#N"},
      {"propan-2-imine", "CC(C)=N"},
      {"azepan-2-one", "O=C1CCCCCN1"},
      {"oxolan-2-one", "O=C1CCCO1"},
      {"1,6-diisocyanatohexane", "O=C=NCCCCCCN=C=O"},
      {"thiolane 1,1-dioxide", "O=S1(=O)CCCC1"},
      {"dimethyltetrasulfane", "CSSSSC"},
      {"acetone O-acetyloxime", "CC(C)=NOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Orthosilicate is a word of the vocabulary: a failing name with it is not
// told that ortho acid names are not read.
TEST(UnreadDerivatives, OrthosilicateIsNoUnreadOrthoAcid) {
  XqChem::XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "ethyl orthosilicate"));
  const std::string text = messages.Text();
  EXPECT_EQ(text.find("Ortho acid names"), std::string::npos) << text;
  EXPECT_NE(text.find("write the count"), std::string::npos) << text;
}

}  // namespace
