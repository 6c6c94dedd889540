// An aromatic ring group named with -yl and no locant, whose free places are
// not alike, fails with a message in every context (a substituent, an ester's
// group, multiplied, before an amine or an acid): "pyridylmethanol" is sold as
// the 2-, 3- and 4-isomers, "naphthyl acetate" as the 1- and 2-esters. So
// does a suffix or -yl without a locant on the first ring of biphenyl (but
// "biphenylol", the pharmacopoeial name of 2-phenylphenol). The
// carbon between two ring heteroatoms (thiazolyl, pyrimidinyl) and the carbon
// beside the heteroatom of furan and thiophene (furyl, thienyl, as furfuryl
// and furoic acid are the 2-) keep their readings by usage, as do located
// groups. An unlocated conjunctive chain on pyrazine takes a ring carbon.
// Expected structures are OPSIN's, or written by hand from the name.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kOpen = "A ring group or suffix without a locant on a ring";

TEST(UnlocatedRingGroupBondReadings, OpenBondingPlaceFails) {
  const FailCase failures[] = {
      // Pyridine: 2, 3 or 4.
      {"pyridylmethanol", kOpen},
      {"pyridyl acetate", kOpen},
      {"pyridylacetic acid", kOpen},
      {"pyridinylmethanol", kOpen},
      {"ethyl pyridinylacetate", kOpen},
      // Naphthalene: 1 or 2.
      {"naphthyl acetate", kOpen},
      {"naphthylamine", kOpen},
      {"naphthylmethyl chloride", kOpen},
      {"naphthol", kOpen},
      {"naphthalenylamine", kOpen},
      // The unlocated group run together before a class word, or before
      // the chain of an amine or an ester.
      {"ethylnaphthylether", kOpen},
      {"methylnaphthylketone", kOpen},
      {"ethyl naphthyl ether", kOpen},
      {"naphthylethylamine", kOpen},
      {"naphthylethyl acetate", kOpen},
      // Fused rings and rings whose nitrogen may bond.
      {"quinolyl acetate", kOpen},
      {"quinolinylmethanol", kOpen},
      {"isoquinolylamine", kOpen},
      {"anthrylmethanol", kOpen},
      {"phenanthrylamine", kOpen},
      {"benzofurylmethanol", kOpen},
      {"indolylacetic acid", kOpen},
      {"pyrrolylmethanol", kOpen},
      {"imidazolylmethanol", kOpen},
      {"benzodioxolylmethanol", kOpen},
      {"fluorenylmethanol", kOpen},
      // Biphenyl: 2, 3 or 4 on its first ring.
      {"biphenylamine", "A suffix without a locant after an aromatic ring"},
      {"biphenylcarboxylic acid", "A suffix without a locant after an aromatic ring"},
      {"biphenylyl acetate", kOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnlocatedRingGroupBondReadings, NamedOrUsualPlacesRead) {
  const NameCase cases[] = {
      // Located groups.
      {"2-pyridylmethanol", "OCc1ccccn1"},
      {"3-pyridyl acetate", "CC(=O)Oc1cccnc1"},
      {"(pyridin-4-yl)methanol", "OCc1ccncc1"},
      {"2-naphthyl acetate", "CC(=O)Oc1ccc2ccccc2c1"},
      {"1-naphthylamine", "Nc1cccc2ccccc12"},
      {"di-2-naphthyl ether", "c1ccc2cc(Oc3ccc4ccccc4c3)ccc2c1"},
      {"3-indolylacetic acid", "OC(=O)Cc1c[nH]c2ccccc12"},
      {"8-quinolyl acetate", "CC(=O)Oc1cccc2cccnc12"},
      {"biphenyl-4-ol", "Oc1ccc(cc1)-c1ccccc1"},
      {"4-biphenylyl acetate", "CC(=O)Oc1ccc(cc1)-c1ccccc1"},
      // By usage: beside the one heteroatom of furan and thiophene, and
      // between two ring heteroatoms.
      {"thienylacetic acid", "OC(=O)Cc1cccs1"},
      {"furyl methyl ketone", "CC(=O)c1ccco1"},
      {"thiazolylmethanol", "OCc1nccs1"},
      {"pyrimidinylpiperazine", "C1CN(CCN1)c1ncccn1"},
      // Copies of a pyridyl group keep the 2,2' reading of the reagents.
      {"dipyridylamine", "c1ccc(Nc2ccccn2)nc1"},
      // "biphenylol" is 2-phenylphenol by its pharmacopoeial name.
      {"biphenylol", "Oc1ccccc1-c1ccccc1"},
      // Rings whose places are all alike, and saturated rings' own rules.
      {"pyrazinylmethanol", "OCc1cnccn1"},
      {"1-adamantyl acetate", "CC(=O)OC12CC3CC(CC(C3)C1)C2"},
      {"bornyl acetate", "CC(=O)OC1CC2CCC1(C)C2(C)C"},
      // An unlocated conjunctive chain on pyrazine.
      {"pyrazinemethanol", "OCc1cnccn1"},
      {"pyrazineacetic acid", "OC(=O)Cc1cnccn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
