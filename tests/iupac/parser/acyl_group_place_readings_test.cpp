// Unlocated groups before an acid ending whose group has more than one
// place for them: a hydrazide (N, N'), a hydroxamic or imidic acid (N, O),
// an amidoxime or an amidrazone (two ends). "methylacetohydrazide" gave
// propanehydrazide, the methyl lengthening the acetyl chain, and
// "methylbutanehydrazide" the N-methyl hydrazide of one choice among
// several; such names fail. The groups that take the acid's carbons by
// usage, the copies that take all their hydrogens, an amidine's nitrogen
// (its two are tautomers) and every located form keep their reading.
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kAcylEndingPlacesOpen =
    "Unlocated group before a hydrazide, amidine, hydroxamic or imidic acid, amidoxime or "
    "amidrazone";

TEST(AcylGroupPlaceReadings, UnlocatedAlkylBeforeGroupOfSeveralPlacesFails) {
  const FailCase failures[] = {
      // On the acetyl or formyl carbon the group makes another acid.
      {"ethylacetohydrazide", kAcylEndingPlacesOpen},
      {"methylacetothiohydrazide", kAcylEndingPlacesOpen},
      {"methylacetamidine hydrochloride", kAcylEndingPlacesOpen},
      {"phenylformamidine", kAcylEndingPlacesOpen},
      {"methylformohydroxamic acid", kAcylEndingPlacesOpen},
      {"ethylacetamidoxime", kAcylEndingPlacesOpen},
      {"methylacetimidamide", kAcylEndingPlacesOpen},
      {"methyl-N'-phenylacetohydrazide", kAcylEndingPlacesOpen},
      // A carbon that keeps the chain, or a nitrogen or oxygen.
      {"dimethylacetohydroxamic acid", kAcylEndingPlacesOpen},
      {"ethylpropionamidine", kAcylEndingPlacesOpen},
      {"ethylethanehydrazide", kAcylEndingPlacesOpen},
      {"methylpentanehydrazide", kAcylEndingPlacesOpen},
      {"methylethanehydroximamide", kAcylEndingPlacesOpen},
      {"methylbutanehydrazonamide", kAcylEndingPlacesOpen},
      {"methylbutanimidohydrazide", kAcylEndingPlacesOpen},
      {"methylhexanedihydrazide", kAcylEndingPlacesOpen},
      {"methylpropanehydroxamic acid", kAcylEndingPlacesOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(AcylGroupPlaceReadings, UsualAndLocatedPlacesKeepTheirReading) {
  const NameCase cases[] = {
      {"bromoacetohydrazide", "BrCC(=O)NN"},
      {"trichloroacetamidine", "NC(=N)C(Cl)(Cl)Cl"},
      {"trifluoroacetohydroxamic acid", "ONC(=O)C(F)(F)F"},
      {"cyclohexylacetohydrazide", "NNC(=O)CC1CCCCC1"},
      {"methoxyacetohydrazide", "COCC(=O)NN"},
      // Copies that take every hydrogen of the acetyl carbon: pivalic and
      // 2,2-diethylbutanoic hydrazide (by hand).
      {"trimethylacetohydroxamic acid", "CC(C)(C)C(=O)NO"},
      {"triethylacetohydrazide", "CCC(CC)(CC)C(=O)NN"},
      // An amidine's nitrogen, by the chain rule (by hand).
      {"methylpropanimidamide", "CCC(=N)NC"},
      {"N,N'-dimethylacetohydrazide", "CNN(C)C(C)=O"},
      {"N-methylformohydrazide", "CN(N)C=O"},
      {"O-methylacetohydroxamic acid", "CONC(C)=O"},
      {"chloro-N-methylacetohydroxamic acid", "CN(O)C(=O)CCl"},
      {"2-methylbutanehydrazide", "CCC(C)C(=O)NN"},
      {"2-methylpropionohydrazide", "CC(C)C(=O)NN"},
      {"N'-phenylacetamidine", "CC(N)=Nc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A number before the chain word of an acyl prefix that is no place of the
// suffix on the chain names the group's place on its parent.
TEST(AcylGroupPlaceReadings, NumberBeforeAcylPrefixChainNamesGroupPlace) {
  const NameCase cases[] = {
      {"2-ethanesulfonylamino-3-phenylpropionic acid", "CCS(=O)(=O)NC(Cc1ccccc1)C(=O)O"},
      {"2-ETHANESULFONYLAMINO-3-(1H-INDOL-3-YL)-PROPIONIC ACID",
       "CCS(=O)(=O)NC(Cc1c[nH]c2ccccc12)C(=O)O"},
      {"3-butanesulfonylpropanoic acid", "CCCCS(=O)(=O)CCC(=O)O"},
      {"4-propanesulfonylbutanoic acid", "CCCS(=O)(=O)CCCC(=O)O"},
      // The suffix's own places keep their reading (by hand: propane-2-sulfonyl,
      // as in "2-propanesulfonyl chloride").
      {"2-propanesulfonylbenzene", "CC(C)S(=O)(=O)c1ccccc1"},
      {"2-chloroethanesulfonyl chloride", "O=S(=O)(Cl)CCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
