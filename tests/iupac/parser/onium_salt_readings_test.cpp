// Onium salts named with separate words: an alkyl halide after a base is its
// quaternary salt, as a methiodide is; a bare onium word after a compound
// names no ion of its own; an unlocated carbon group before a ring cation
// goes to the charged nitrogen. Expected structures are worked out by hand
// (OPSIN reads neither the drug bases nor these word forms) unless a comment
// says OPSIN; names whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The canonical SMILES without stereo of a name's reading, or of a SMILES.
std::string Connectivity(const char* name) {
  XqChem::XqGraphMol mol;
  if (!XqIUPAC::NameToStructure(*mol, name)) return std::string();
  return XqChem::XqWriteCanonicalSmiles(*mol);
}

std::string ConnectivityOfSmiles(const char* smiles) {
  XqChem::XqGraphMol mol;
  if (!XqChem::XqReadSmilesInto(*mol, smiles)) return std::string();
  XqChem::XqClearAromaticity(*mol);
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 0, false);
  return XqChem::XqWriteCanonicalSmiles(*mol);
}

// "atropine methylbromide", "scopolamine butylbromide": drug names of the
// quaternary salts; the alkyl goes onto the one tertiary or ring nitrogen.
// The bases' stereo is the dictionary's; the quaternization is checked on
// the connectivity, against DrugCentral's structures.
TEST(OniumSaltReadings, AlkylHalideAfterBaseQuaternizesIt) {
  const NameCase cases[] = {
      {"diphenhydramine methylbromide", "C[N+](C)(C)CCOC(c1ccccc1)c1ccccc1.[Br-]"},
      {"trimethylamine methyl iodide", "C[N+](C)(C)C.[I-]"},
      {"pyridine methyl bromide", "C[n+]1ccccc1.[Br-]"},
      {"pyridine ethyl bromide", "CC[n+]1ccccc1.[Br-]"},
      {"quinoline methyl iodide", "C[n+]1cccc2ccccc21.[I-]"},
      {"quinuclidine benzyl bromide", "C1C[N+]2(Cc3ccccc3)CCC1CC2.[Br-]"},
      {"triethylamine benzyl chloride", "CC[N+](CC)(CC)Cc1ccccc1.[Cl-]"},
      {"triethylamine methyl chloride", "CC[N+](C)(CC)CC.[Cl-]"},
      {"N-methylpiperidine methyl iodide", "C[N+]1(C)CCCCC1.[I-]"},
      {"N,N-dimethylaniline methyl iodide", "C[N+](C)(C)c1ccccc1.[I-]"},
      // Not quaternized: no basic nitrogen before, a separated component, an
      // aryl or vinyl halide, or the alkyl halide alone (as before).
      {"ethanol methyl bromide", "CCO.CBr"},
      {"pyridine; methyl iodide", "c1ccncc1.CI"},
      {"triethylamine phenyl bromide", "CCN(CC)CC.Brc1ccccc1"},
      {"triethylamine vinyl bromide", "CCN(CC)CC.C=CBr"},
      {"methyl bromide", "CBr"},
      {"2-(dimethylamino)ethyl chloride", "CN(C)CCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase drugs[] = {
      {"atropine methylbromide", "C[N+]1(C)C2CCC1CC(C2)OC(=O)C(CO)c1ccccc1.[Br-]"},
      {"atropine methyl bromide", "C[N+]1(C)C2CCC1CC(C2)OC(=O)C(CO)c1ccccc1.[Br-]"},
      {"scopolamine butylbromide", "CCCC[N+]1(C)C2CC(CC1C1OC21)OC(=O)C(CO)c1ccccc1.[Br-]"},
  };
  for (const NameCase& c : drugs)
    EXPECT_EQ(Connectivity(c.name), ConnectivityOfSmiles(c.smiles)) << c.name;
  const FailCase failures[] = {
      {"dimethylamine methyl iodide", "has no tertiary amine or ring nitrogen"},
      {"nicotine methyl iodide", "more than one basic nitrogen"},
      // The methiodide word itself: as before.
      {"nicotine methiodide", "A methiodide of a base with more than one basic nitrogen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "methylmethionine sulfonium chloride" means S-methylmethionine, not
// N-methylmethionine beside an SH3+ ion; which atom takes the charge and the
// group is not named, so the name fails. Ammonium stays a cation of its own.
TEST(OniumSaltReadings, BareOniumWordAfterCompoundFails) {
  const char* message = "An onium word after a compound names no ion of its own";
  const FailCase failures[] = {
      {"methylmethionine sulfonium chloride", message},
      {"methionine sulfonium chloride", message},
      {"methionine sulfonium", message},
      {"dimethyl sulfide sulfonium chloride", message},
      {"triphenylphosphine phosphonium bromide", message},
      // With its groups the onium word still means the compound's own atom,
      // not CH3SH2+ beside the compound.
      {"methionine methylsulfonium chloride", message},
      {"dimethyl sulfide methylsulfonium iodide", message},
      {"triphenylphosphine methylphosphonium bromide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sulfonium chloride", "[SH3+].[Cl-]"},
      {"phosphonium iodide", "[PH4+].[I-]"},
      {"trimethylsulfonium iodide", "C[S+](C)C.[I-]"},
      {"trimethyl sulfonium iodide", "C[S+](C)C.[I-]"},
      // Worked out by hand: no atom of the onium's element before it.
      {"ethanol methylammonium chloride", "CCO.C[NH3+].[Cl-]"},
      {"methyltriphenyl phosphonium bromide", "C[P+](c1ccccc1)(c1ccccc1)c1ccccc1.[Br-]"},
      // OPSIN, the nitrate written with five bonds to N as the reader writes it.
      {"urea ammonium nitrate", "NC(N)=O.[NH4+].[O-]N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated carbon group before an unlocated "-inium" ending replaces the
// hydrogen that the ring nitrogen gained, wherever the nitrogen is numbered
// (2-dodecylisoquinolinium, as dodecylpyridinium is 1-dodecylpyridinium).
TEST(OniumSaltReadings, UnlocatedGroupGoesToRingCationNitrogen) {
  const NameCase cases[] = {
      {"lauryl isoquinolinium bromide", "CCCCCCCCCCCC[n+]1ccc2ccccc2c1.[Br-]"},
      {"Lauryl Isoquinolinium Bromide", "CCCCCCCCCCCC[n+]1ccc2ccccc2c1.[Br-]"},
      {"dodecylisoquinolinium bromide", "CCCCCCCCCCCC[n+]1ccc2ccccc2c1.[Br-]"},
      {"methylisoquinolinium iodide", "C[n+]1ccc2ccccc2c1.[I-]"},
      {"methyl isoquinolinium iodide", "C[n+]1ccc2ccccc2c1.[I-]"},
      {"ethylacridinium bromide", "CC[n+]1c2ccccc2cc2ccccc21.[Br-]"},
      {"methylacridinium iodide", "C[n+]1c2ccccc2cc2ccccc21.[I-]"},
      {"methylbenzothiazolium iodide", "C[n+]1csc2ccccc21.[I-]"},
      {"ethylbenzoxazolium iodide", "CC[n+]1coc2ccccc21.[I-]"},
      // As before (OPSIN): the nitrogen is 1, or the group is located.
      {"dodecylpyridinium chloride", "CCCCCCCCCCCC[n+]1ccccc1.[Cl-]"},
      {"methylquinolinium iodide", "C[n+]1cccc2ccccc21.[I-]"},
      {"benzylquinolinium bromide", "c1ccc(C[n+]2cccc3ccccc32)cc1.[Br-]"},
      {"1-methylisoquinolinium iodide", "Cc1[nH+]ccc2ccccc12.[I-]"},
      {"2-methylisoquinolinium iodide", "C[n+]1ccc2ccccc2c1.[I-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
