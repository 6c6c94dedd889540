// A located stretch of prefixes ended by a hyphen before an unlocated group
// that has the same positions, and one unlocated characteristic prefix on an
// unsaturated chain group: names once read as another molecule than a
// chemist means. Expected structures are OPSIN's unless a comment says
// otherwise; names whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An alkyl or alkoxy chain after the hyphen on the parent's first position,
// or on an atom that cannot also hold the stretch, carries the stretch: the
// substituted alkyl group written with a hyphen.
TEST(HyphenGroupReadings, AlkylChainAfterHyphenCarriesTheStretch) {
  const NameCase cases[] = {
      {"2-methyl-propylbenzene", "CC(CC1=CC=CC=C1)C"},
      // "Benzene, 2-methyl-propyl-" as the text pass uninverts it.
      {"2-methyl-propyl-Benzene", "CC(CC1=CC=CC=C1)C"},
      {"1,4-bis(2-methyl-propyl)benzene", "CC(CC1=CC=C(C=C1)CC(C)C)C"},
      {"2-methyl-propyl-4-nitrobenzene", "CC(CC1=CC=C(C=C1)N(=O)=O)C"},
      {"3-methyl-butylbenzene", "CC(CCC1=CC=CC=C1)C"},
      {"2,2-dimethyl-propylbenzene", "CC(CC1=CC=CC=C1)(C)C"},
      {"2-ethyl-hexylbenzene", "C(C)C(CC1=CC=CC=C1)CCCC"},
      {"2-chloro-ethylbenzene", "ClCCC1=CC=CC=C1"},
      {"2-amino-ethylbenzene", "NCCC1=CC=CC=C1"},
      {"1-methyl-ethylbenzene", "CC(C)C1=CC=CC=C1"},
      {"1-methyl-propylbenzene", "CC(CC)C1=CC=CC=C1"},
      {"1-methyl-ethylcyclohexane", "CC(C)C1CCCCC1"},
      {"2-methyl-propylcyclohexane", "CC(CC1CCCCC1)C"},
      {"2-methyl-propylacetic acid", "CC(CCC(=O)O)C"},
      {"2-methyl-propylpyridine", "CC(CC1=NC=CC=C1)C"},
      // Alkoxy chains.
      {"2-methyl-propoxybenzene", "CC(COC1=CC=CC=C1)C"},
      {"2-chloro-ethoxybenzene", "ClCCOC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The stretch is the group's, but the group itself has no locant on a ring
  // with a characteristic group, whose 2-, 3- and 4-isomers are all sold.
  const FailCase failures[] = {
      {"2-methyl-propylphenol", "Unlocated prefix on a benzene ring with a characteristic group"},
      {"2-methyl-propylbenzoic acid",
       "Unlocated prefix on a benzene ring with a characteristic group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Unchanged: a stretch the parent cannot hold, a parent that is the group
// after the hyphen, an ester alkyl, a one-word ester, and a ring group on
// benzene (both readings one molecule).
TEST(HyphenGroupReadings, LocatedFormsReadAsBefore) {
  const NameCase cases[] = {
      {"2-ethyl-hexyl acrylate", "C(C=C)(=O)OCC(CCCC)CC"},
      {"2-ethyl-hexanol", "C(C)C(CO)CCCC"},
      {"4-chloro-phenylacetic acid", "ClC1=CC=C(C=C1)CC(=O)O"},
      {"4-chloro-benzoic acid", "ClC1=CC=C(C(=O)O)C=C1"},
      {"2-methyl-butane", "CC(C)CC"},
      {"4-methyl-phenol", "CC1=CC=C(C=C1)O"},
      {"2,4-dichloro-phenoxyacetic acid", "ClC1=C(OCC(=O)O)C=CC(=C1)Cl"},
      {"4-bromo-ethylbenzene", "BrC1=CC=C(C=C1)CC"},
      {"4-nitro-benzylbenzene", "O=N(=O)C1=CC=C(CC2=CC=CC=C2)C=C1"},
      {"2-methyl-benzylbutanoate", "CC1=C(COC(CCC)=O)C=CC=C1"},
      {"2-methyl-propylbutanoate", "CC(COC(CCC)=O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Where the parent atom of the group after the hyphen holds the stretch as
// well, or the group sits on another atom than the stretch, both readings
// are molecules: the name fails, in every context.
TEST(HyphenGroupReadings, StretchEitherGroupCouldCarryFails) {
  const char* message = "which one carries them is not named";
  const FailCase failures[] = {
      {"4-nitro-benzylbutanoic acid ethyl ester", message},
      // "Butanoic acid, 4-nitro-benzyl-, ethyl ester" uninverted.
      {"4-nitro-benzyl-Butanoic acid ethyl ester", message},
      {"2-methyl-benzylbutanoic acid", message},
      {"2-methyl-benzylbutanoic acid methyl ester", message},
      {"methyl 2-methyl-benzylbutanoate", message},
      {"2-methyl-propylbutanoic acid", message},
      // The ethyl's place on the ring is not named either: that fails first.
      {"2-chloro-ethylcyclohexanone", "Unlocated prefix on a saturated ring"},
      {"2-chloro-phenylacetic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One unlocated characteristic prefix on vinyl, a propenyl or allyl group:
// both ends are in use (1- and 2-bromovinyl trimethylsilane are both
// reagents), and no rule names the carbon.
TEST(HyphenGroupReadings, UnlocatedPrefixOnUnsaturatedChainGroupFails) {
  const char* message = "the carbon that carries it is not named";
  const FailCase failures[] = {
      {"chlorovinyltrimethylsilane", message},
      {"bromovinyltrimethylsilane", message},
      // "Silane, chlorovinyltrimethyl-" and "Silane, (chlorovinyl)trimethyl-"
      // as the text pass uninverts them.
      {"chlorovinyltrimethyl-Silane", message},
      {"(chlorovinyl)trimethyl-Silane", message},
      {"bis(chlorovinyl)dimethylsilane", message},
      {"chlorovinyltrichlorosilane", message},
      {"fluorovinyltrimethylsilane", message},
      {"methoxyvinyltrimethylsilane", message},
      {"chlorovinyltrimethylgermane", message},
      {"chlorovinylbenzene", message},
      {"chloroethenylbenzene", message},
      {"chlorovinyl acetate", message},
      {"chloroallyltrimethylsilane", message},
      {"chloropropenyltrimethylsilane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located, with one place only, or all places filled; saturated chains
  // keep the far end (catalogue names of the silanes).
  const NameCase cases[] = {
      {"2-chlorovinyltrimethylsilane", "ClC=C[Si](C)(C)C"},
      {"(2-chlorovinyl)trimethylsilane", "ClC=C[Si](C)(C)C"},
      {"2-chloroethenyltrimethylsilane", "ClC=C[Si](C)(C)C"},
      {"(1-bromovinyl)trimethylsilane", "BrC(=C)[Si](C)(C)C"},
      {"chloroethynyltrimethylsilane", "ClC#C[Si](C)(C)C"},
      {"trichlorovinyltrimethylsilane", "ClC(=C(Cl)Cl)[Si](C)(C)C"},
      {"2,2-dichlorovinyl dimethyl phosphate", "P(=O)(OC=C(Cl)Cl)(OC)OC"},
      {"chloromethyltrimethylsilane", "ClC[Si](C)(C)C"},
      // "Silane, (chloromethyl)trimethyl-" uninverted.
      {"(chloromethyl)trimethyl-Silane", "ClC[Si](C)(C)C"},
      {"chloroethyltrichlorosilane", "ClCC[Si](Cl)(Cl)Cl"},
      {"chloropropyltrimethoxysilane", "ClCCC[Si](OC)(OC)OC"},
      // By hand: the halogen on the silicon, which has room for it (the
      // reagent chlorodimethylvinylsilane).
      {"chlorodimethylvinylsilane", "Cl[Si](C)(C)C=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A bracket between the stretch and the hyphen that ends it keeps the
// stretch open: the groups inside the bracket are its own, and the located
// prefixes before it go with the ring group after the hyphen, not onto the
// one-carbon parent (the methyl went to the methanol carbon before).
TEST(HyphenGroupReadings, BracketInsideStretchKeepsItOpen) {
  const NameCase cases[] = {
      {"1-methyl-5-(phenylmethyl)-1H-benzimidazol-2-ylmethanol",
       "CN1C(=NC2=C1C=CC(=C2)CC2=CC=CC=C2)CO"},
      {"4-{[1-Methyl-5-(2-Methyl-Benzoimidazol-1-Ylmethyl)-1h-Benzoimidazol-2-Ylmethyl]-Amino}-"
       "Benzamidine",
       "CN1C(=NC2=C1C=CC(=C2)CN2C(=NC1=C2C=CC=C1)C)CNC1=CC=C(C(=N)N)C=C1"},
      // No hyphen after the bracket: the ring is the parent, as before.
      {"1-methyl-5-(phenylmethyl)benzimidazole", "CN1C=NC2=C1C=CC(=C2)CC2=CC=CC=C2"},
      {"3,5-dibromo-4-(methoxy)-phenylpyruvic acid", "BrC=1C=C(C=C(C1OC)Br)CC(C(=O)O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
