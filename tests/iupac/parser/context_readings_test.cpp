// Names whose words read right alone but gave another molecule, or dropped
// part of the name, in the contexts chemists write them in: ring enones
// without locants, substituted acetaldoximes, run-together alkyl groups,
// stereo descriptors without locants, dihydro trivial names and hyphens
// inside a compound substituent. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A ring ketone with an unlocated double bond: the ketone takes C1 and the
// double bond the lowest place after it, cyclohex-2-en-1-one; written
// locants and the chain ketones keep their reading.
TEST(ContextReadings, RingEnonesWithoutLocants) {
  const NameCase cases[] = {
      {"cyclohexenone", "O=C1CCCC=C1"},
      {"cyclopentenone", "O=C1CCC=C1"},
      {"cycloheptenone", "O=C1CCCCC=C1"},
      {"cyclooctenone", "O=C1CCCCCC=C1"},
      {"3-methylcyclohexenone", "CC1=CC(=O)CCC1"},
      {"2-methylcyclohexenone", "CC1=CCCCC1=O"},
      {"4,4-dimethylcyclohexenone", "CC1(C)CCC(=O)C=C1"},
      {"3,5,5-trimethylcyclohexenone", "CC1=CC(=O)CC(C)(C)C1"},
      {"cyclohexadienone", "O=C1CC=CC=C1"},
      {"cyclohexenethione", "S=C1CCCC=C1"},
      {"cyclohexenone oxime", "ON=C1CCCC=C1"},
      {"cyclohex-3-en-1-one", "O=C1CCC=CC1"},
      {"2-cyclohexenone", "O=C1CCCC=C1"},
      {"butenone", "CC(=O)C=C"},
      {"pentenone", "CC(=O)C=CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The aldehyde carbon of an aldoxime or an aldehyde named from an acid stem
// keeps its one hydrogen: unlocated prefixes go to the chain
// (chloroacetaldoxime is ClCC=NO), as written locants say. Where the chain
// has unlike free carbons the name fails as the acid does
// ("chloropropionaldehyde": 2- and 3-chloropropanal are both sold).
TEST(ContextReadings, SubstitutedAldoximes) {
  const NameCase cases[] = {
      {"chloroacetaldoxime", "ClCC=NO"},
      {"phenylacetaldoxime", "ON=CCc1ccccc1"},
      {"bromoacetaldoxime", "BrCC=NO"},
      {"methoxyacetaldoxime", "COCC=NO"},
      {"diphenylacetaldoxime", "ON=CC(c1ccccc1)c1ccccc1"},
      {"trichloroacetaldoxime", "ClC(Cl)(Cl)C=NO"},
      {"(4-chlorophenyl)acetaldoxime", "ON=CCc1ccc(Cl)cc1"},
      {"2,2-dichloroacetaldoxime", "ClC(Cl)C=NO"},
      {"(E)-phenylacetaldoxime", "O/N=C/Cc1ccccc1"},
      // by hand: methylthio on the acetaldoxime, as on acetaldehyde.
      {"methylthioacetaldoxime", "CSCC=NO"},
      {"chloroacetaldehyde oxime", "ClCC=NO"},
      {"acetaldoxime", "CC=NO"},
      {"benzaldoxime", "ON=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A thio word before an aldoxime has no place on it (the oxime's O is no
  // acid oxygen): the name fails rather than lose the thio.
  const char* failures[] = {"thioacetaldoxime", "methylthiopropionaldoxime"};
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* chainOpen[] = {"chloropropionaldoxime", "methylbutyraldoxime",
                             "chloropropionaldehyde", "phenylpropionaldehyde",
                             "methylbutyraldehyde"};
  for (const char* name : chainOpen)
    XqTest::ExpectFailureWithText(name, "Unlocated prefix on a chain acid named by a trivial name");
}

// An unlocated alkyl on an alkyl group named by its chain stays off the
// places that would make that chain longer, as on a parent chain
// ("ethylhexanol" is 2-ethylhexan-1-ol): "ethylhexyl" is 2-ethylhexyl, not
// octan-3-yl (by hand; OPSIN reads octan-3-yl). Where no other place keeps
// the chain the group stays on C1 (1-ethylpropyl, 1-methylethyl); where
// several places keep it the name fails; written locants are kept.
TEST(ContextReadings, AlkylOnAlkylSubstituentKeepsItsChain) {
  const NameCase cases[] = {
      {"ethylhexyl acrylate", "CCCCC(CC)COC(=O)C=C"},
      {"ethylhexyl salicylate", "CCCCC(CC)COC(=O)c1ccccc1O"},
      {"ethylhexyl chloride", "CCCCC(CC)CCl"},
      {"tris(ethylhexyl) phosphate", "CCCCC(CC)COP(=O)(OCC(CC)CCCC)OCC(CC)CCCC"},
      {"bis(ethylhexyl) phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCC(CC)CCCC"},
      {"mono(ethylhexyl) phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)O"},
      {"(ethylhexyl)oxybenzene", "CCCCC(CC)COc1ccccc1"},
      {"methylpropyl acetate", "CC(C)COC(C)=O"},
      {"dimethylpropyl acetate", "CC(C)(C)COC(C)=O"},
      {"ethylbutyl acetate", "CCC(CC)COC(C)=O"},
      {"2-ethylhexyl acrylate", "CCCCC(CC)COC(=O)C=C"},
      {"1-ethylhexyl acrylate", "CCCCCC(CC)OC(=O)C=C"},
      {"1-methylpropyl acetate", "CCC(C)OC(C)=O"},
      {"ethylpropyl acetate", "CCC(CC)OC(C)=O"},
      {"methylethyl acetate", "CC(C)OC(C)=O"},
      {"(methylethyl)benzene", "CC(C)c1ccccc1"},
      {"ethylhexanol", "CCCCC(CC)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "Unlocated alkyl groups on the chain: their positions are not defined";
  const FailCase failures[] = {
      {"dimethylbutyl acetate", message},
      {"trimethylhexyl acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// R/S descriptors without locants: where they are as many as the
// stereocentres and all one letter, each centre takes one; a mixed list or
// one of another count fails, as does cis or trans relating ring atoms,
// whose configuration is not read: never a molecule with fewer centres
// than the name gives.
TEST(ContextReadings, StereoDescriptorsWithoutLocants) {
  const NameCase cases[] = {
      {"(R,R)-cyclohexane-1,2-diamine", "N[C@@H]1CCCC[C@H]1N"},
      {"(S,S)-cyclopentane-1,2-diol", "O[C@H]1CCC[C@@H]1O"},
      {"(R,R)-1,2-diphenylethane-1,2-diol", "O[C@H](c1ccccc1)[C@H](O)c1ccccc1"},
      {"(S,S)-butane-2,3-diol", "C[C@H](O)[C@H](C)O"},
      {"(R,R)-2,3-butanediol", "C[C@@H](O)[C@@H](C)O"},
      {"(1R,2R)-cyclohexane-1,2-diamine", "N[C@@H]1CCCC[C@H]1N"},
      {"(2S,3S)-butane-2,3-diol", "C[C@H](O)[C@H](C)O"},
      {"(R)-butan-2-ol", "CC[C@@H](C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* unordered = "the stereocentre each one names is not defined";
  const char* ring = "cis or trans relating ring atoms";
  const FailCase failures[] = {
      {"(R,S)-butane-2,3-diol", unordered},
      {"(R,R)-butan-2-ol", unordered},
      {"(R,R,R)-cyclohexane-1,2-diamine", unordered},
      {"trans-4-methylcyclohexanecarboxylic acid", ring},
      {"cis-1,2-dimethylcyclohexane", ring},
      {"cis-decalin", "cis or trans names no double bond whose configuration can be set"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two hydro prefixes on a parent with one double bond outside its rings
// saturate that bond before they break an aromatic ring, with or without
// the locants of its atoms: dihydrochalcone is 1,3-diphenylpropan-1-one
// (by hand; OPSIN puts the hydrogens on a benzene ring). Ring double bonds
// take them as before, and where a bare aromatic ring takes them more than
// one way (the 1,2- and 1,4-dihydronaphthalene) the name fails.
TEST(ContextReadings, DihydroSaturatesTheChainDoubleBond) {
  const NameCase cases[] = {
      {"dihydrochalcone", "O=C(CCc1ccccc1)c1ccccc1"},
      {"alpha,beta-dihydrochalcone", "O=C(CCc1ccccc1)c1ccccc1"},
      {"4-hydroxydihydrochalcone", "O=C(CCc1ccc(O)cc1)c1ccccc1"},
      {"2',4',6'-trihydroxy-3'-formyldihydrochalcone", "O=Cc1c(O)cc(O)c(C(=O)CCc2ccccc2)c1O"},
      {"dihydrostilbene", "C(Cc1ccccc1)c1ccccc1"},
      {"dihydrocoumarin", "O=C1CCc2ccccc2O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"dihydronaphthalene", "which atoms take the hydrogens is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A hyphen between an unlocated alkyl and the unlocated group after it that
// would put both on one carbon of the parent splits a compound group
// ("tert-butyl-dimethylsiloxy", OPSIN: the silyl's groups): the name fails
// rather than give the two groups on one ring carbon. Hyphens elsewhere
// keep their reading.
TEST(ContextReadings, HyphenInsideACompoundGroup) {
  const FailCase failures[] = {
      {"tert-butyl-dimethylsiloxycyclohexane", "the hyphen splits a compound group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"tert-butyldimethylsiloxycyclohexane", "CC(C)(C)[Si](C)(C)OC1CCCCC1"},
      {"tert-butyl-dimethylsilyl chloride", "CC(C)(C)[Si](C)(C)Cl"},
      {"5-fluoro-3-pyridyl-methanol", "OCc1cncc(F)c1"},
      {"bromo-chloromethane", "BrCCl"},
      {"methyl-ethylamine", "CCNC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
