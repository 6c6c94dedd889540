// CAS index names write the descriptors of a substituent group before the
// group's own locants, without brackets ("Benzene, 1-methoxy-4-(1E)-1-
// propen-1-yl-", "Benzene, 1,1'-(1E)-1,2-ethenediylbis-"): the list
// configures that group, as "4-[(1E)-prop-1-en-1-yl]" does. A list of the
// whole compound, in a piece of its own, is read as before. Expected
// structures are OPSIN's, or by hand where OPSIN reads none (E of the
// propenyl of "4-(1E)-1-methyl-1-propen-1-yl-": aryl and methyl across).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::NameCase;

TEST(CasGroupDescriptorReadings, ListBeforeTheGroupLocantsConfiguresTheGroup) {
  const NameCase cases[] = {
      {"Benzene, 1-methoxy-4-(1E)-1-propen-1-yl-", "COC1=CC=C(C=C1)\\C=C\\C"},
      {"Phenol, 2-methoxy-4-(1E)-1-propen-1-yl-", "COC1=C(C=CC(=C1)\\C=C\\C)O"},
      {"Benzenemethanol, 4-(1E)-1-propen-1-yl-", "C(=C\\C)/C1=CC=C(C=C1)CO"},
      {"Piperidine, 1-(2E)-2-buten-1-yl-", "C(\\C=C\\C)N1CCCCC1"},
      {"Phenol, 4-(1R)-1-phenylethyl-", "C1(=CC=CC=C1)[C@@H](C)C1=CC=C(C=C1)O"},
      {"Benzoic acid, 4-(1S)-1-hydroxyethyl-", "O[C@@H](C)C1=CC=C(C(=O)O)C=C1"},
      {"Phenol, 4-(1E)-1-methyl-1-propen-1-yl-", "C/C=C(\\C)/c1ccc(cc1)O"},
      // A multiplied group: the multiplier stays outside the brackets.
      {"Benzene, 1,1'-(1E)-1,2-ethenediylbis-", "C(=C\\C1=CC=CC=C1)/C1=CC=CC=C1"},
      {"Benzene, 1,1'-(1Z)-1,2-ethenediylbis-", "C(=C/C1=CC=CC=C1)/C1=CC=CC=C1"},
      {"Phenol, 4,4'-(1E)-1,2-ethenediylbis-", "C(=C\\C1=CC=C(C=C1)O)/C1=CC=C(C=C1)O"},
      // Read before too: the bracketed group and the compound's own list.
      {"Benzene, 1-methoxy-4-[(1E)-1-propen-1-yl]-", "COC1=CC=C(C=C1)\\C=C\\C"},
      {"Cyclohexanol, 2-methyl-, (1R,2S)-", "C[C@@H]1[C@@H](CCCC1)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
