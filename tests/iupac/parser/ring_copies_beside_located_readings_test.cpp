// Unlocated copies of one group on a ring beside a prefix with a locant of
// its own ("dibromo-4-hydroxybenzonitrile", bromoxynil with its copies'
// locants dropped; "dichloro-4-nitrophenol"; in an aryl group,
// "dibromo-4-hydroxyphenyl acetate"), and copies before a parent
// numbered whole with its alkyl groups ("dibromothymol"). The located prefix
// fixes one place, not the copies' places: on a ring with a group of its own
// or a fixed numbering such names fail unless the copies fill the ring or
// leave one place free where every free place is alike. Thymol's, carvacrol's
// and p-cymene's alkyl carbons take no copy a chemist writes before the name.
// Expected structures are OPSIN's, with nitro written N(=O)=O as this parser
// builds it; OPSIN's readings of the failing names (the lowest free places,
// or the alkyl carbons of thymol) are not the molecules meant.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kRingCopies =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

TEST(RingCopiesBesideLocatedReadings, CopiesBesideALocatedPrefixFail) {
  const FailCase failures[] = {
      {"dibromo-4-hydroxybenzonitrile", kRingCopies},
      {"diiodo-4-hydroxybenzonitrile", kRingCopies},
      {"DIBROMO-4-HYDROXYBENZONITRILE", kRingCopies},
      {"4-hydroxy-dibromobenzonitrile", kRingCopies},
      {"dichloro-4-nitrophenol", kRingCopies},
      {"dibromo-4-nitrophenol", kRingCopies},
      {"dichloro-2-nitrophenol", kRingCopies},
      {"4-nitro-dichlorophenol", kRingCopies},
      {"trichloro-4-nitrophenol", kRingCopies},
      {"tribromo-3-methylphenol", kRingCopies},
      {"dinitro-2-methylphenol", kRingCopies},
      {"2-methyl-dinitrophenol", kRingCopies},
      {"dimethyl-4-nitrophenol", kRingCopies},
      {"dichloro-4-methoxyphenol", kRingCopies},
      {"dibromo-4-hydroxybenzoic acid", kRingCopies},
      {"diiodo-4-hydroxybenzoic acid", kRingCopies},
      {"dichloro-4-aminobenzoic acid", kRingCopies},
      {"dibromo-4-hydroxybenzaldehyde", kRingCopies},
      {"dibromo-4-aminobenzenesulfonic acid", kRingCopies},
      {"dichloro-4-hydroxybenzenesulfonic acid", kRingCopies},
      // Aniline's nitrogen takes no halogen copies; they go to the ring.
      {"dichloro-4-nitroaniline", kRingCopies},
      {"dibromo-4-methylaniline", kRingCopies},
      {"dichloro-N-methylaniline", kRingCopies},
      {"dichloro-N,N-dimethylaniline", kRingCopies},
      // Rings numbered from a fixed atom.
      {"dichloro-3-nitropyridine", kRingCopies},
      {"dichloro-4-methylpyridine", kRingCopies},
      {"dichloro-4-methylquinoline", kRingCopies},
      {"dichloro-2-methylnaphthalene", kRingCopies},
      {"dibromo-6-methoxy-2-naphthol", kRingCopies},
      // Esters and salts.
      {"dibromo-4-hydroxybenzoic acid methyl ester", kRingCopies},
      {"sodium dichloro-4-nitrophenolate", kRingCopies},
      {"dichloro-4-nitroaniline hydrochloride", kRingCopies},
      {"dichloro-4-hydroxybenzonitrile sodium salt", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // CAS inverted names, put back in reading order as the program does.
  for (const char* name :
       {"Phenol, tribromo-3-methyl-", "Phenol, dichloro-4-nitro-",
        "Benzonitrile, dibromo-4-hydroxy-", "Benzoic acid, dibromo-4-hydroxy-, methyl ester"}) {
    ExpectFailureWithText(UninvertCasName(name).c_str(), kRingCopies);
  }
}

// In an aryl group the bond to the rest of the name holds place 1, so the
// copies beside a located prefix take no places from the numbering:
// "dibromo-4-hydroxyphenyl" fits 2,3, 2,5, 2,6 and 3,5 (OPSIN gives 2,3).
// On benzene a located prefix at 1 leaves them open the same way
// ("dichloro-1,4-dimethoxybenzene": 2,3, 2,5 and 2,6).
TEST(RingCopiesBesideLocatedReadings, CopiesInArylGroupsAndBesideLocantOneFail) {
  const FailCase failures[] = {
      {"dibromo-4-hydroxyphenyl acetate", kRingCopies},
      {"dichloro-4-nitrophenyl 4-methylbenzenesulfonate", kRingCopies},
      {"dinitro-4-methylphenyl acetate", kRingCopies},
      {"trichloro-4-methylphenyl methyl ether", kRingCopies},
      {"(dichloro-4-nitrophenoxy)acetic acid", kRingCopies},
      {"2-(dichloro-4-methylphenoxy)propanoic acid", kRingCopies},
      {"sodium (dichloro-4-methylphenoxy)acetate", kRingCopies},
      {"dichloro-4-methoxybenzyl alcohol", kRingCopies},
      {"(dibromo-4-hydroxyphenyl)methanol", kRingCopies},
      {"dibromo-4-nitrobenzoyl chloride", kRingCopies},
      {"N-(dichloro-4-hydroxyphenyl)acetamide", kRingCopies},
      {"N-(dinitro-2-chlorophenyl)acetamide", kRingCopies},
      {"2-(dichloro-4-nitroanilino)ethanol", kRingCopies},
      {"bis(dichloro-4-nitrophenyl) ether", kRingCopies},
      {"ethyl (tribromo-4-hydroxyphenyl)acetate", kRingCopies},
      // Two places stay free, not alike: 2 beside the bond, 4 across.
      {"dichloro-3,5-dimethylphenyl acetate", kRingCopies},
      {"dichloro-1,4-dimethoxybenzene", kRingCopies},
      {"dibromo-1,4-dimethoxy-benzene", kRingCopies},
      {"1,4-dimethoxy-dichlorobenzene", kRingCopies},
      {"dichloro-1-nitrobenzene", kRingCopies},
      {"tetrachloro-1-nitrobenzene", kRingCopies},
      {"dibromo-1,3-dimethylbenzene", kRingCopies},
      {"trichloro-1,3-dinitrobenzene", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* name :
       {"Acetic acid, dibromo-4-hydroxyphenyl ester", "Benzene, dichloro-1,4-dimethoxy-"}) {
    ExpectFailureWithText(UninvertCasName(name).c_str(), kRingCopies);
  }
}

// A located prefix ended by a hyphen before the copies' aryl group
// ("4-chloro-dimethylphenyl") lands on that group as if written on it: the
// copies still fit 2,3, 2,5, 2,6 and 3,5 (OPSIN gives 2,3). Where they fit
// one way the name reads.
TEST(RingCopiesBesideLocatedReadings, HyphenedLocatedPrefixBeforeArylCopiesFails) {
  const FailCase failures[] = {
      {"4-chloro-dimethylphenyl acetate", kRingCopies},
      {"4-hydroxy-dibromophenyl acetate", kRingCopies},
      {"4-nitro-dichlorophenyl acetate", kRingCopies},
      {"2,6-dichloro-dimethylphenyl acetate", kRingCopies},
      {"4-bromo-dimethylphenyl benzoate", kRingCopies},
      {"acetic acid 4-chloro-dimethylphenyl ester", kRingCopies},
      {"bis(4-chloro-dimethylphenyl) carbonate", kRingCopies},
      {"(4-chloro-dimethylphenyl)acetic acid", kRingCopies},
      {"4-chloro-dimethylphenylurea", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-chloro-3,5-dimethylphenyl acetate", "C(C)(=O)OC1=CC(=C(C(=C1)C)Cl)C"},
      {"4-nitro-2,6-dichlorophenyl acetate", "C(C)(=O)OC1=C(C=C(C=C1Cl)N(=O)=O)Cl"},
      {"3,5-dibromo-4-hydroxyphenylpyruvic acid", "BrC=1C=C(CC(C(=O)O)=O)C=C(C1O)Br"},
      {"2-methyl-propylbenzene", "CC(CC1=CC=CC=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Aryl groups whose copies have locants, fill the ring or stand alone, and
// copies beside located groups on benzene that fill it or leave one place
// free where every free place is alike, keep their readings (OPSIN's).
TEST(RingCopiesBesideLocatedReadings, ArylGroupCopiesThatFitOneWayRead) {
  const NameCase cases[] = {
      {"2,4-dibromophenyl acetate", "C(C)(=O)OC1=C(C=C(C=C1)Br)Br"},
      {"3,5-dichloro-4-hydroxyphenyl acetate", "C(C)(=O)OC1=CC(=C(C(=C1)Cl)O)Cl"},
      {"2,4,6-trimethylphenyl acetate", "C(C)(=O)OC1=C(C=C(C=C1C)C)C"},
      {"pentachlorophenyl acetate", "C(C)(=O)OC1=C(C(=C(C(=C1Cl)Cl)Cl)Cl)Cl"},
      {"tetrachloro-4-methoxyphenyl acetate", "C(C)(=O)OC1=C(C(=C(C(=C1Cl)Cl)OC)Cl)Cl"},
      {"trichloro-3,5-dimethylphenyl acetate", "C(C)(=O)OC1=C(C(=C(C(=C1Cl)C)Cl)C)Cl"},
      {"N-(tetrafluoro-4-hydroxyphenyl)acetamide", "FC1=C(C(=C(C(=C1NC(C)=O)F)F)O)F"},
      {"2-(3,5-dichloro-4-methylphenoxy)propanoic acid", "ClC=1C=C(OC(C(=O)O)C)C=C(C1C)Cl"},
      {"trichloro-1,3,5-trimethylbenzene", "ClC1=C(C(=C(C(=C1C)Cl)C)Cl)C"},
      {"dichloro-1,3,5-trimethylbenzene", "ClC1=C(C(=C(C=C1C)C)Cl)C"},
      {"tetrafluoro-1,4-dimethoxybenzene", "FC1=C(C(=C(C(=C1OC)F)F)OC)F"},
      {"pentachloronitrobenzene", "ClC1=C(C(=C(C(=C1N(=O)=O)Cl)Cl)Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingCopiesBesideLocatedReadings, CopiesOnThymolAndCymeneFail) {
  const FailCase failures[] = {
      {"dibromothymol", kRingCopies},     {"dichlorothymol", kRingCopies},
      {"dinitrothymol", kRingCopies},     {"tribromothymol", kRingCopies},
      {"dimethylthymol", kRingCopies},    {"dibromocarvacrol", kRingCopies},
      {"dichlorocarvacrol", kRingCopies}, {"dibromo-p-cymene", kRingCopies},
      {"dinitro-p-cymene", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingCopiesBesideLocatedReadings, CopiesThatFitOneWayRead) {
  const NameCase cases[] = {
      // With their locants.
      {"3,5-dibromo-4-hydroxybenzonitrile", "BrC=1C=C(C#N)C=C(C1O)Br"},
      {"2,6-dichloro-4-nitrophenol", "ClC1=C(C(=CC(=C1)N(=O)=O)Cl)O"},
      {"2,4,6-tribromo-3-methylphenol", "BrC1=C(C(=CC(=C1C)Br)Br)O"},
      {"3,5-diiodo-4-hydroxybenzoic acid", "IC=1C=C(C(=O)O)C=C(C1O)I"},
      {"methyl 3,5-dichloro-4-hydroxybenzoate", "ClC=1C=C(C(=O)OC)C=C(C1O)Cl"},
      {"2,6-dibromo-4-methylaniline", "BrC1=C(N)C(=CC(=C1)C)Br"},
      // The copies fill the ring.
      {"tetrachloro-4-nitrophenol", "ClC1=C(C(=C(C(=C1O)Cl)Cl)N(=O)=O)Cl"},
      {"tetrafluoro-4-methylbenzoic acid", "FC1=C(C(=C(C(=C1C(=O)O)F)F)C)F"},
      {"tetrachloro-4-hydroxybenzonitrile", "ClC1=C(C(=C(C(=C1C#N)Cl)Cl)O)Cl"},
      {"tetrabromo-4-aminophenol", "BrC1=C(C(=C(C(=C1O)Br)Br)N)Br"},
      {"tetrafluoro-1,4-dinitrobenzene", "FC1=C(C(=C(C(=C1N(=O)=O)F)F)N(=O)=O)F"},
      // One place stays free, and every free place is alike.
      {"trichloro-4-hydroxyphenol", "ClC=1C(=C(C(=C(C1)O)Cl)Cl)O"},
      {"trimethyl-4-hydroxyphenol", "CC=1C(=C(C(=C(C1)O)C)C)O"},
      // Carbon copies before aniline go to its nitrogen.
      {"dimethyl-4-nitroaniline", "CN(C1=CC=C(C=C1)N(=O)=O)C"},
      // On bare benzene the located prefix is numbered with the copies,
      // which take the lowest places left: 1,2-dichloro-4-nitrobenzene.
      {"dichloro-4-nitrobenzene", "ClC1=C(C=CC(=C1)N(=O)=O)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Phenol, 2,6-dichloro-4-nitro-", "ClC1=C(C(=CC(=C1)N(=O)=O)Cl)O"},
      {"Phenol, tetrachloro-4-nitro-", "ClC1=C(C(=C(C(=C1O)Cl)Cl)N(=O)=O)Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
