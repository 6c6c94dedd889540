// Stilbene, thymine and guanine before an ending or a locant: the stems
// "stilben", "thymin" and "guanin" read as the whole words do ("adenin-9-yl"
// already did), with the parent's own numbering and the E/Z of the name.
// "6-thioguanine" writes the place of the thione that "thioguanine" has.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AssemblyBaseStemReadings, StemsTakeEndingsAndGroupLocants) {
  const NameCase cases[] = {
      {"stilben-4-ol", "C1(=CC=C(C=C1)O)C=CC1=CC=CC=C1"},
      {"4-stilbenol", "C1(=CC=C(C=C1)O)C=CC1=CC=CC=C1"},
      {"2-stilbenylamine", "C1(=C(C=CC=C1)N)C=CC1=CC=CC=C1"},
      {"4'-methoxy-4-stilbenol", "COC1=CC=C(C=CC2=CC=C(C=C2)O)C=C1"},
      {"(E)-stilben-4-ol", "C1(=CC=C(C=C1)O)\\C=C\\C1=CC=CC=C1"},
      {"(E)-stilben-4-yl acetate", "C(C)(=O)OC1=CC=C(C=C1)\\C=C\\C1=CC=CC=C1"},
      {"N-(stilben-4-yl)acetamide", "C1(=CC=C(C=C1)NC(C)=O)C=CC1=CC=CC=C1"},
      {"thymin-1-ylacetic acid", "N1(C(=O)NC(=O)C(C)=C1)CC(=O)O"},
      {"2-(thymin-1-yl)ethanol", "N1(C(=O)NC(=O)C(C)=C1)CCO"},
      {"2-(guanin-9-yl)ethanol", "N1C(N)=NC=2N(C=NC2C1=O)CCO"},
      // the whole words are unchanged
      {"(E)-stilbene", "C1(=CC=CC=C1)\\C=C\\C1=CC=CC=C1"},
      {"stilbene-4-carboxylic acid", "C1(=CC=C(C=C1)C(=O)O)C=CC1=CC=CC=C1"},
      {"stilbene oxide", "c1ccc(cc1)C1OC1c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AssemblyBaseStemReadings, SixThioguanineIsThioguanine) {
  const NameCase cases[] = {
      {"6-thioguanine", "N1C(N)=NC=2N=CNC2C1=S"},
      {"9-methyl-6-thioguanine", "CN1C=2N=C(NC(C2N=C1)=S)N"},
      {"7-methyl-6-thioguanine", "CN1C=NC=2N=C(NC(C12)=S)N"},
      {"6-thioguanine hydrochloride", "Cl.N1C(N)=NC=2N=CNC2C1=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
