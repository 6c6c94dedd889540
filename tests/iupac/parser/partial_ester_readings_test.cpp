// Partial esters of the inorganic oxoacids named by the anion word without a
// cation: the neutral acid ester is meant (the compound sold and indexed as
// "diethyl phosphate"), never its anion alone. Expected structures were
// worked by hand (OPSIN gives the bare anions for these).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// With the count of groups named, the acid groups no group took keep their
// hydrogens; the phosphite keeps the P-OH form, as "diethyl hydrogen
// phosphite" reads.
TEST(PartialEsterReadings, CountedOxoacidEstersAreNeutral) {
  const NameCase cases[] = {
      {"dimethyl phosphate", "COP(=O)(O)OC"},
      {"diethyl phosphate", "CCOP(=O)(O)OCC"},
      {"dibutyl phosphate", "CCCCOP(=O)(O)OCCCC"},
      {"bis(2-ethylhexyl) phosphate", "CCCCC(CC)COP(=O)(O)OCC(CC)CCCC"},
      {"diphenyl phosphate", "O=P(O)(Oc1ccccc1)Oc1ccccc1"},
      {"ethyl methyl phosphate", "CCOP(=O)(O)OC"},
      {"diethyl thiophosphate", "CCOP(=S)(O)OCC"},
      {"dimethyl phosphite", "COP(O)OC"},
      {"diethyl phosphite", "CCOP(O)OCC"},
      {"monoethyl phosphite", "CCOP(O)O"},
      {"diethyl borate", "CCOB(O)OCC"},
      // by hand: halogens on the centre are no ester groups.
      {"difluorophosphate", "[O-]P(=O)(F)F"},
      {"methyl difluorophosphate", "COP(=O)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Readings that were right stay: the hydrogen word, "mono", the full ester,
// a cation that balances the anion.
TEST(PartialEsterReadings, NamedAcidHydrogensAndSaltsKeepTheirReading) {
  const NameCase cases[] = {
      {"dibutyl hydrogen phosphate", "CCCCOP(=O)(O)OCCCC"},
      {"diethyl hydrogen phosphite", "CCOP(O)OCC"},
      {"monomethyl phosphate", "COP(=O)(O)O"},
      {"monoethyl malonate", "CCOC(=O)CC(=O)O"},
      {"methyl hydrogen succinate", "COC(=O)CCC(=O)O"},
      {"triethyl phosphate", "CCOP(=O)(OCC)OCC"},
      {"diethyl sulfate", "CCOS(=O)(=O)OCC"},
      {"sodium diethyl phosphate", "[Na+].CCOP(=O)([O-])OCC"},
      {"1-ethyl-3-methylimidazolium ethyl sulfate", "CCn1cc[n+](C)c1.CCOS(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One group without a count keeps the reading it had: the anion of the
// mono ester (by hand), and the carboxylic acids' refusal.
TEST(PartialEsterReadings, UncountedEstersKeepTheirReading) {
  const NameCase cases[] = {
      {"ethyl sulfate", "CCOS(=O)(=O)[O-]"},
      {"ethyl phosphate", "CCOP(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"ethyl tartrate", "An ester of a dicarboxylic acid with fewer groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An alkyl written as a word of its own before a diacyl halide names the
// catalogue's half ester acid chloride ("ethyl oxalyl chloride" is ethyl
// chlorooxoacetate), which is refused; never the alkyl on the chain. The run-
// together word, a located group and the plain diacyl halides keep their
// reading (OPSIN gives the same structures for those kept).
TEST(PartialEsterReadings, AlkylWordBeforeDiacylHalideIsRefused) {
  const FailCase failures[] = {
      {"ethyl oxalyl chloride", "before a diacyl halide names a half ester"},
      {"methyl oxalyl chloride", "before a diacyl halide names a half ester"},
      {"methyl malonyl chloride", "before a diacyl halide names a half ester"},
      {"ethyl malonyl chloride", "before a diacyl halide names a half ester"},
      {"methyl succinyl chloride", "before a diacyl halide names a half ester"},
      {"ethyl succinyl dichloride", "before a diacyl halide names a half ester"},
      {"methyl adipoyl chloride", "before a diacyl halide names a half ester"},
      {"monomethyl succinyl chloride", "before a diacyl halide names a half ester"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylmalonyl chloride", "CC(C(=O)Cl)C(=O)Cl"},
      {"2-methyl succinyl chloride", "CC(C(=O)Cl)CC(=O)Cl"},
      {"oxalyl chloride", "O=C(Cl)C(=O)Cl"},
      {"malonyl dichloride", "O=C(Cl)CC(=O)Cl"},
      {"succinyl chloride", "O=C(Cl)CCC(=O)Cl"},
      {"ethyl chloroformate", "CCOC(=O)Cl"},
      {"methyl chlorooxoacetate", "COC(=O)C(=O)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A trihalomethyl word right before a one-atom hydride whose atom has room
// for the three halogens and a methyl names those groups of that atom, as
// "dichloromethylsilane" does: the catalogues' methyltrichlorosilane (by
// hand; OPSIN reads the trihalomethyl group). Where they do not fit, in
// brackets or on a ring the group stays (OPSIN agrees).
TEST(PartialEsterReadings, TrihalomethylWordBeforeHydrideNamesCentralAtomGroups) {
  const NameCase cases[] = {
      {"trichloromethylsilane", "C[Si](Cl)(Cl)Cl"},
      {"tribromomethylsilane", "C[Si](Br)(Br)Br"},
      {"trichloromethylgermane", "C[Ge](Cl)(Cl)Cl"},
      {"dichloromethylsilane", "C[SiH](Cl)Cl"},
      {"trifluoromethyltrimethylsilane", "C[Si](C)(C)C(F)(F)F"},
      {"(trichloromethyl)silane", "ClC(Cl)(Cl)[SiH3]"},
      {"trichloromethylbenzene", "ClC(Cl)(Cl)c1ccccc1"},
      {"trichloromethylphosphine", "ClC(Cl)(Cl)P"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
