// A halogen and an alkyl written together before another alkyl-yl of a run
// ("chloromethylmethyldichlorosilane"): the pair is one haloalkyl group and
// the alkyl-yl after it a group of its own, on the central atom of a hydride
// or amine, or as the other group of a class word. Where nothing takes the
// two groups apart (a ring or chain parent), the name fails: the positions
// of the two groups on the parent are not named. Expected structures are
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

TEST(SubstitutedAlkylRunReadings, HaloalkylIsAGroupOfTheCentralAtom) {
  const NameCase cases[] = {
      {"chloromethylmethyldichlorosilane", "ClC[Si](Cl)(Cl)C"},
      {"bromomethylmethyldichlorosilane", "BrC[Si](Cl)(Cl)C"},
      {"chloroethylmethyldichlorosilane", "ClCC[Si](Cl)(Cl)C"},
      {"chloromethylmethyldiethoxysilane", "ClC[Si](OCC)(OCC)C"},
      {"chloromethylmethyldimethoxysilane", "ClC[Si](OC)(OC)C"},
      {"chloropropylmethyldimethoxysilane", "ClCCC[Si](OC)(OC)C"},
      {"chloromethylmethyldichlorogermane", "ClC[Ge](Cl)(Cl)C"},
      {"chloromethylmethylphenylsilane", "ClC[SiH](C1=CC=CC=C1)C"},
      // By hand: (chloromethyl)dimethylvinylsilane, as catalogues sell it
      // (OPSIN puts the methyls on the vinyl).
      {"chloromethyldimethylvinylsilane", "C=C[Si](C)(C)CCl"},
      {"chloromethylvinyldimethylsilane", "C=C[Si](C)(C)CCl"},
      // Amines and phosphines.
      {"chloromethylmethylamine", "ClCNC"},
      {"chloromethylethylamine", "ClCNCC"},
      {"chloroethylmethylamine", "ClCCNC"},
      {"chloromethylmethylphosphine", "ClCPC"},
      {"chloromethylmethylamine hydrochloride", "Cl.ClCNC"},
      // Located and bracketed forms.
      {"(3-chloropropyl)methyldimethoxysilane", "ClCCC[Si](OC)(OC)C"},
      {"3-chloropropylmethyldimethoxysilane", "ClCCC[Si](OC)(OC)C"},
      {"(chloromethyl)methyldichlorosilane", "ClC[Si](Cl)(Cl)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Silane, (chloromethyl)methyldichloro-", "ClC[Si](Cl)(Cl)C"},
      {"Silane, (3-chloropropyl)methyldimethoxy-", "ClCCC[Si](OC)(OC)C"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

TEST(SubstitutedAlkylRunReadings, HaloalkylIsTheOtherGroupOfAClassWord) {
  const NameCase cases[] = {
      {"chloromethylmethyl ether", "ClCOC"},
      {"chloromethyl methyl ether", "COCCl"},
      {"chloromethylethyl ether", "ClCOCC"},
      {"chloromethylpropyl ether", "ClCOCCC"},
      {"chloromethylbutyl ether", "ClCOCCCC"},
      {"chloroethylmethyl ether", "ClCCOC"},
      {"bromomethylmethyl ether", "BrCOC"},
      {"trichloromethylmethyl ether", "ClC(Cl)(Cl)OC"},
      {"chloromethylmethyl sulfide", "ClCSC"},
      {"chloromethylethyl sulfide", "ClCSCC"},
      {"chloromethylmethyl ketone", "ClCC(=O)C"},
      {"chloromethylethyl ketone", "ClCC(=O)CC"},
      {"chloromethylphenyl ketone", "ClCC(=O)C1=CC=CC=C1"},
      {"chloromethylcyclohexyl ketone", "ClCC(=O)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Neighbours read as before (OPSIN, but "dichloromethylphenylsilane": by
// hand, the chlorines on silicon as catalogues mean it).
TEST(SubstitutedAlkylRunReadings, NeighboursKeepTheirReading) {
  const NameCase cases[] = {
      {"chloromethyltrimethylsilane", "ClC[Si](C)(C)C"},
      {"chloromethyldimethylsilane", "ClC[SiH](C)C"},
      {"dichloromethylphenylsilane", "Cl[Si](Cl)(C)C1=CC=CC=C1"},
      {"chlorotrimethylsilane", "Cl[Si](C)(C)C"},
      {"chloroethyltrichlorosilane", "ClCC[Si](Cl)(Cl)Cl"},
      {"chloropropyltrimethoxysilane", "ClCCC[Si](OC)(OC)OC"},
      {"bis(chloromethyl)methylsilane", "ClC[SiH](C)CCl"},
      {"chloromethyldimethylamine", "ClCN(C)C"},
      {"chloroethyldimethylamine", "ClCCN(C)C"},
      {"chloromethyltrimethylammonium chloride", "[Cl-].ClC[N+](C)(C)C"},
      // By hand: 2-ethylhexyl acrylate.
      {"ethylhexyl acrylate", "CCCCC(CC)COC(=O)C=C"},
      {"methylethyl ketone", "CC(=O)CC"},
      {"ethylmethylamine", "C(C)NC"},
      {"1-chloromethyl-4-methylbenzene", "ClCC1=CC=C(C=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A haloalkyl run together with an alkyl before a parent that takes both
// somewhere: (chloromethyl)methylbenzene leaves the ring positions open,
// and no one names a longer chain so. OPSIN guesses positions here.
TEST(SubstitutedAlkylRunReadings, HaloalkylBeforeAlkylOnParentFails) {
  const char* message = "A haloalkyl group run together with the alkyl group after it";
  const FailCase failures[] = {
      {"chloromethylmethylbenzene", message},   {"chloromethylethylbenzene", message},
      {"dichloromethylmethylbenzene", message}, {"chloromethylmethylcyclohexane", message},
      {"chloromethylmethylpentane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
