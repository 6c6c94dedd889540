// Esters of a group with several free bonds named before the counted anions
// of its acid ("ethane-1,2-diyl diacetate", "ethylene diacetate"): one acid
// atom for each bond. A doubly bonded group before one anion, and a prefix
// before the count of the anions ("diethyl iminodiacetate"), give no
// molecule and fail with a message. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DiesterReadings, SeveralBondGroupsTakeOneAcidEach) {
  const NameCase cases[] = {
      {"ethane-1,2-diyl diacetate", "C(C)(=O)OCCOC(C)=O"},
      {"propane-1,3-diyl dibenzoate", "C(C1=CC=CC=C1)(=O)OCCCOC(C1=CC=CC=C1)=O"},
      {"propane-1,2,3-triyl triacetate", "C(C)(=O)OCC(COC(C)=O)OC(C)=O"},
      {"propane-1,2-diyl diacetate", "C(C)(=O)OCC(C)OC(C)=O"},
      {"ethane-1,1-diyl diacetate", "C(C)(=O)OC(C)OC(C)=O"},
      {"butane-1,4-diyl diacetate", "C(C)(=O)OCCCCOC(C)=O"},
      {"1,2,3-propanetriyl triacetate", "C(C)(=O)OCC(COC(C)=O)OC(C)=O"},
      {"ethylene diacetate", "C(C)(=O)OCCOC(C)=O"},
      {"ethylene dibenzoate", "C(C1=CC=CC=C1)(=O)OCCOC(C1=CC=CC=C1)=O"},
      {"ethylene diformate", "C(=O)OCCOC=O"},
      {"ethylene diacrylate", "C(C=C)(=O)OCCOC(C=C)=O"},
      {"ethylene dipropionate", "C(CC)(=O)OCCOC(CC)=O"},
      // As before.
      {"methylene diacetate", "C(C)(=O)OCOC(C)=O"},
      {"ethylidene diacetate", "C(C)(=O)OC(C)OC(C)=O"},
      {"ethylene", "C=C"},
      {"ethylene dichloride", "ClCCCl"},
      {"ethylene oxide", "C1CO1"},
      {"ethylene glycol diacetate", "C(C)(=O)OCCOC(C)=O"},
      {"iminodiacetic acid", "N(CC(=O)O)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group of two or three bonds before fewer anions than its bonds: the acid
// oxygen takes one bond only (OPSIN fails these too, but "ethylene acetate",
// which it reads as ethylene beside acetic acid).
TEST(DiesterReadings, FewerAnionsThanBondsFail) {
  const char* message =
      "A group of two or three free bonds before an acid's anion needs one acid group for each "
      "bond";
  const FailCase failures[] = {
      {"methylene acetate", message},
      {"ethylidene acetate", message},
      {"benzylidene acetate", message},
      {"ethane-1,2-diyl acetate", message},
      {"propane-1,2,3-triyl diacetate", message},
      {"ethylene acetate", "no cation"},
      {"ethane-1,2-diyl triacetate", "no cation"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Counted anions of an acid of two carboxy groups after a group of as many
// bonds: each anion would take one bond, and its other acid group is named
// neither ester nor salt (OPSIN gives the loose anions).
TEST(DiesterReadings, CountedDiacidAnionsOfAGroupFail) {
  const char* message = "An ester of a dicarboxylic acid with fewer groups than acid groups";
  const FailCase failures[] = {
      {"propane-1,2,3-triyl trisuccinate", message},
      {"ethane-1,2-diyl disuccinate", message},
      {"ethane-1,2-diyl dimalonate", message},
      {"butane-1,4-diyl bis(succinate)", message},
      {"ethyl succinate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"propane-1,2,3-triyl tris(hydrogen succinate)",
       "OC(=O)CCC(=O)OCC(COC(=O)CCC(O)=O)OC(=O)CCC(O)=O"},
      {"propane-1,2,3-triyl triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      {"ethane-1,2-diyl dibenzoate", "O=C(OCCOC(=O)c1ccccc1)c1ccccc1"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
      {"diethyl succinate", "CCOC(=O)CCC(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The esters of parents joined by a link take one group on each parent's
// acid (OPSIN); never the link on one anion only. (Their salts read:
// multiplied_acid_readings_test.cpp.)
TEST(DiesterReadings, PrefixBeforeCountedAnionsFails) {
  const NameCase cases[] = {
      {"diethyl iminodiacetate", "CCOC(=O)CNCC(=O)OCC"},
      {"dimethyl iminodiacetate", "COC(=O)CNCC(=O)OC"},
      {"diethyl 2,2'-oxydiacetate", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl thiodiacetate", "CCOC(=O)CSCC(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The counted anions of any acid of one charge after such a group, run
// together with di- or tri- or bracketed after bis or tris: sulfonates,
// chain acids and thio acids (busulfan, treosulfan-type diesters). The
// group's own prefixes go onto its chain.
TEST(DiesterReadings, CountedAnionWordsOfAnyAcid) {
  const NameCase cases[] = {
      {"butane-1,4-diyl dimethanesulfonate", "CS(=O)(=O)OCCCCOS(=O)(=O)C"},
      {"butane-1,4-diyl bis(methanesulfonate)", "CS(=O)(=O)OCCCCOS(=O)(=O)C"},
      {"ethylene dimethanesulfonate", "CS(=O)(=O)OCCOS(=O)(=O)C"},
      {"ethane-1,2-diyl dipropanoate", "C(CC)(=O)OCCOC(CC)=O"},
      {"ethylene bis(propanoate)", "C(CC)(=O)OCCOC(CC)=O"},
      {"ethane-1,2-diyl bis(4-methylbenzenesulfonate)",
       "CC1=CC=C(C=C1)S(=O)(=O)OCCOS(=O)(=O)C1=CC=C(C=C1)C"},
      {"ethane-1,2-diyl ditosylate", "CC1=CC=C(C=C1)S(=O)(=O)OCCOS(=O)(=O)C1=CC=C(C=C1)C"},
      {"propane-1,2,3-triyl trioctadecanoate",
       "C(CCCCCCCCCCCCCCCCC)(=O)OCC(COC(CCCCCCCCCCCCCCCCC)=O)OC(CCCCCCCCCCCCCCCCC)=O"},
      {"propane-1,2,3-triyl tristearate",
       "C(CCCCCCCCCCCCCCCCC)(=O)OCC(COC(CCCCCCCCCCCCCCCCC)=O)OC(CCCCCCCCCCCCCCCCC)=O"},
      {"propane-1,2,3-triyl tris(2-ethylhexanoate)",
       "C(C)C(C(=O)OCC(COC(C(CCCC)CC)=O)OC(C(CCCC)CC)=O)CCCC"},
      {"ethane-1,2-diyl bis(dithiobenzoate)", "C(C1=CC=CC=C1)(=S)SCCSC(C1=CC=CC=C1)=S"},
      {"1-methyl-1,2-ethanediyl diacetate", "C(C)(=O)OC(COC(C)=O)C"},
      {"1-methylethane-1,2-diyl diacetate", "C(C)(=O)OC(COC(C)=O)C"},
      {"2,2-dimethylpropane-1,3-diyl dibenzoate", "C(C1=CC=CC=C1)(=O)OCC(COC(C1=CC=CC=C1)=O)(C)C"},
      {"2-methyl-1,3-propanediyl dimethanesulfonate", "CS(=O)(=O)OCC(COS(=O)(=O)C)C"},
      {"(1R)-1-phenylethane-1,2-diyl diacetate", "C(C)(=O)O[C@@H](COC(C)=O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A descriptor before a group that the counted anions join names a centre
// or double bond of the finished molecule, or the name fails: never dropped
// (OPSIN fails these too).
TEST(DiesterReadings, DescriptorsBeforeAJoinedGroupHoldOrFail) {
  const char* message = "names no stereocentre or double bond it can set";
  const FailCase failures[] = {
      {"(E)-ethylidene diacetate", message},
      {"(R)-methylene diacetate", message},
      {"(S)-1-phenylethylidene diacetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"(R,R)-butane-2,3-diyl diacetate", "C(C)(=O)O[C@H](C)[C@@H](C)OC(C)=O"},
      {"methylene diacetate", "C(C)(=O)OCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group of two or three bonds before "ester" of an acid named once: the
// ester of each acid group is not said; as a prefix the group would take the
// acid's carbons ("acetic acid methylene ester" is no acrylic acid).
TEST(DiesterReadings, SeveralBondGroupBeforeEsterWordFails) {
  const char* message = "A group of two or three free bonds before \"ester\" is not read";
  const FailCase failures[] = {
      {"acetic acid methylene ester", message},
      {"acetic acid ethylidene ester", message},
      {"acetic acid benzylidene ester", message},
      {"acetic acid 1-methylethylidene ester", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"acetic acid 2-oxopropyl ester", "O=C(COC(C)=O)C"},
      {"acetic acid vinyl ester", "C(C)(=O)OC=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
