// Substituent prefixes in the contexts a chemist writes them: plain groups
// run together before a central atom, unlocated alkyl groups before methyl or
// ethyl, alkyl groups before phosphono, the oxides of the pnictogen hydrides,
// the formyl hydrogen of formic anhydride, and counted methiodides. Expected
// structures are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Plain alkyl, arylmethyl and aryl groups written one after the other before
// an onium word, a phosphine-type hydride or a mononuclear hydride stem all
// go to its central atom, as they do before "amine".
TEST(PrefixContextReadings, GroupsRunTogetherBeforeCentralAtom) {
  const NameCase cases[] = {
      {"ethylmethylammonium", "CC[NH2+]C"},
      {"benzyldimethyloctylammonium", "CCCCCCCC[N+](C)(C)Cc1ccccc1"},
      {"butylethylmethylphenylphosphonium", "CCCC[P+](CC)(C)c1ccccc1"},
      {"trimethylphenylammonium", "C[N+](C)(C)c1ccccc1"},
      {"dimethylphenylsulfonium", "C[S+](C)c1ccccc1"},
      {"benzylmethylsulfonium", "C[SH+]Cc1ccccc1"},
      {"benzylmethyliodonium bromide", "C[I+]Cc1ccccc1.[Br-]"},
      {"(2-hydroxyethyl)methylbromonium iodide", "OCC[Br+]C.[I-]"},
      {"dimethylphenylphosphine", "CP(C)c1ccccc1"},
      {"ethylmethylphosphine", "CCPC"},
      {"dimethylphenylarsine", "C[As](C)c1ccccc1"},
      {"ethylmethylstibine", "CC[SbH]C"},
      {"diethylphenylphosphine oxide", "CCP(=O)(CC)c1ccccc1"},
      {"dimethylphenylsilane", "C[SiH](C)c1ccccc1"},
      {"trimethylphenylsilane", "C[Si](C)(C)c1ccccc1"},
      {"dimethylphenylstannane", "C[SnH](C)c1ccccc1"},
      {"ethylmethylsulfane", "CCSC"},
      // Unchanged: the bracketed and the multiplied groups, the group named
      // on its own carbon ("diphenylmethyl"), the "-ammoniumyl" group.
      {"trimethyl(phenyl)silane", "C[Si](C)(C)c1ccccc1"},
      {"methyldiphenylphosphine", "CP(c1ccccc1)c1ccccc1"},
      {"(diphenylmethyl)silane", "[SiH3]C(c1ccccc1)c1ccccc1"},
      {"benzyltrimethylammonium", "C[N+](C)(C)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated alkyl group as long as a methyl or ethyl group before it would
// make that group a longer chain ("ethylmethyl" would be propyl): it is a
// group of the parent, unless a bracket closes the two.
TEST(PrefixContextReadings, AlkylGroupsThatWouldLengthenMethylOrEthyl) {
  const NameCase cases[] = {
      {"diethyl ethylmethylmalonate", "CCOC(=O)C(C)(CC)C(=O)OCC"},
      {"ethylmethylmalonic acid", "CCC(C)(C(=O)O)C(=O)O"},
      {"butylethylmalonic acid", "CCCCC(CC)(C(=O)O)C(=O)O"},
      {"ethylmethylacetic acid", "CCC(C)C(=O)O"},
      {"ethylmethylglycine", "CCN(C)CC(=O)O"},
      // On hydrazine the run names no nitrogen: the located name reads.
      {"1-ethyl-1-methylhydrazine", "CCN(C)N"},
      // The ring positions of two unlocated groups are the lowest (OPSIN's
      // reading as well).
      {"ethylmethylbenzene", "CCc1ccccc1C"},
      {"ethylmethylcyclohexane", "CCC1(C)CCCCC1"},
      {"4-(ethylmethylamino)benzoic acid", "CCN(C)c1ccc(cc1)C(=O)O"},
      {"triethylmethylammonium", "CC[N+](C)(CC)CC"},
      // Unchanged: a bracket closing after the group makes the two one
      // group.
      {"(dimethylmethyl)benzene", "CC(C)c1ccccc1"},
      {"4-(diethylmethyl)phenol", "CCC(CC)c1ccc(O)cc1"},
      {"2-(ethylmethyl)pyridine", "CCCc1ccccn1"},
      {"ethylmethylamine", "CCNC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Plain alkyl or arylmethyl groups run together before phosphono (or arsono)
// with no locant are its esters, one on each hydroxy oxygen.
TEST(PrefixContextReadings, AlkylGroupsBeforePhosphonoAreItsEsters) {
  const NameCase cases[] = {
      {"diethylphosphonoacetic acid", "CCOP(=O)(CC(=O)O)OCC"},
      {"(diethylphosphono)acetic acid", "CCOP(=O)(CC(=O)O)OCC"},
      {"dimethylphosphonoacetic acid", "COP(=O)(CC(=O)O)OC"},
      {"benzylphosphonoacetic acid", "OC(=O)CP(=O)(O)OCc1ccccc1"},
      {"methylphosphonoacetic acid", "COP(=O)(O)CC(=O)O"},
      {"4-(diethylphosphono)benzoic acid", "CCOP(=O)(OCC)c1ccc(cc1)C(=O)O"},
      {"ethyl (diethylphosphono)acetate", "CCOC(=O)CP(=O)(OCC)OCC"},
      {"diethylarsonoacetic acid", "CCO[As](=O)(OCC)CC(=O)O"},
      // Unchanged: a located group is the parent's.
      {"2-methyl-3-phosphonopropanoic acid", "CC(CP(=O)(O)O)C(=O)O"},
      {"phosphonoacetic acid", "OC(=O)CP(=O)(O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A hyphen-ended stretch that may belong to the group before phosphono
  // keeps the name undecided.
  const FailCase fails[] = {
      {"4-nitro-benzylphosphonobutanoyl-glycine", "the hyphen splits a compound group"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// The oxide or chalcogenide of a phosphine-type hydride is the P(V)
// compound: the hydride keeps its hydrogens (phosphine oxide is H3P=O).
TEST(PrefixContextReadings, OxidesOfPnictogenHydrides) {
  const NameCase cases[] = {
      {"phosphine oxide", "[PH3]=O"},
      {"arsine oxide", "[AsH3]=O"},
      {"stibine oxide", "[SbH3]=O"},
      {"phosphine sulfide", "[PH3]=S"},
      {"phosphine selenide", "[PH3]=[Se]"},
      {"phosphane oxide", "[PH3]=O"},
      {"methylphosphine oxide", "C[PH2]=O"},
      {"dimethylphosphine oxide", "C[PH](C)=O"},
      {"diphenylphosphine oxide", "O=[PH](c1ccccc1)c1ccccc1"},
      // Unchanged.
      {"triphenylphosphine oxide", "O=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triethylamine oxide", "CC[N+](CC)(CC)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The acyl carbon of an anhydride keeps its bridge bond free of prefixes,
// and its own hydrogen: formic anhydride is HC(=O)OC(=O)H, no diradical.
TEST(PrefixContextReadings, FormicAnhydrideKeepsItsHydrogens) {
  const NameCase cases[] = {
      {"formic anhydride", "O=COC=O"},
      {"methanoic anhydride", "O=COC=O"},
      // Unchanged.
      {"acetic anhydride", "CC(=O)OC(C)=O"},
      {"butanoic anhydride", "CCCC(=O)OC(=O)CCC"},
      {"2-methylpropanoic anhydride", "CC(C)C(=O)OC(=O)C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A methiodide quaternizes the base's nitrogen; with a count the name does
// not say which nitrogens take the methyls, and methyl iodide beside the
// base is no reading of it: the name fails.
TEST(PrefixContextReadings, CountedMethiodidesFail) {
  const FailCase fails[] = {
      {"ethylenediamine dimethiodide", "A counted methiodide"},
      {"4-chloroaniline monomethiodide", "A counted methiodide"},
      {"aniline hemimethiodide", "A counted methiodide"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
  // Unchanged: the one methiodide of a base with one tertiary nitrogen.
  const NameCase cases[] = {
      {"pyridine methiodide", "C[n+]1ccccc1.[I-]"},
      {"triethylamine methiodide", "CC[N+](C)(CC)CC.[I-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
