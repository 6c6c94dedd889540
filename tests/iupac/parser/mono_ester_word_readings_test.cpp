// One acid word counted with mono after an alcohol whose hydroxy groups are
// all alike: any of them gives the same monoester, so the name is read.
// Unlike hydroxy groups, and a word without its count (mono- or diester),
// leave the choice open and fail. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MonoEsterWordReadings, AlikeHydroxyGroupsTakeOneWord) {
  const NameCase cases[] = {
      // by hand: OPSIN reads dihydroxyacetone as the 1,1-diol and leaves the
      // phosphoric acid apart; the 1,3-diol's one phosphate ester is meant.
      {"dihydroxyacetone monophosphate", "OCC(=O)COP(=O)(O)O"},
      {"1,3-dihydroxy-2-propanone monophosphate", "OCC(=O)COP(=O)(O)O"},
      {"1,3-dihydroxypropan-2-one monophosphate", "OCC(=O)COP(=O)(O)O"},
      {"resorcinol monoacetate", "CC(=O)Oc1cccc(O)c1"},
      {"catechol monoacetate", "CC(=O)Oc1ccccc1O"},
      {"phloroglucinol monoacetate", "CC(=O)Oc1cc(O)cc(O)c1"},
      // by hand: OPSIN leaves the acid apart from hydroquinone.
      {"hydroquinone monoacetate", "CC(=O)Oc1ccc(O)cc1"},
      {"hydroquinone monobenzoate", "O=C(Oc1ccc(O)cc1)c1ccccc1"},
      {"hydroquinone monosulfate", "OS(=O)(=O)Oc1ccc(O)cc1"},
      // by hand: OPSIN leaves the acid apart from bisphenol A.
      {"bisphenol A monoacetate", "CC(=O)Oc1ccc(cc1)C(C)(C)c1ccc(O)cc1"},
      {"ethylene glycol monoacetate", "CC(=O)OCCO"},
      {"ethylene glycol monostearate", "CCCCCCCCCCCCCCCCCC(=O)OCCO"},
      {"ethylene glycol monophosphate", "OCCOP(=O)(O)O"},
      {"1,4-butanediol monoacetate", "CC(=O)OCCCCO"},
      {"1,3-propanediol monoacetate", "CC(=O)OCCCO"},
      // The counted words that match every hydroxy group stay as before.
      {"resorcinol diacetate", "CC(=O)Oc1cccc(OC(C)=O)c1"},
      {"ethylene glycol distearate", "CCCCCCCCCCCCCCCCCC(=O)OCCOC(=O)CCCCCCCCCCCCCCCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const char* const ambiguous = "Which hydroxy groups carry the ester or ether is ambiguous!";
  const FailCase failures[] = {
      // by hand: the primary or the secondary hydroxy group.
      {"glycerol monostearate", ambiguous},
      {"1,2-propanediol monoacetate", ambiguous},
      {"propylene glycol monostearate", ambiguous},
      // by hand: the phenol or the secondary alcohol of estradiol.
      {"estradiol monoacetate", ambiguous},
      // by hand: without its count one word may name the diester.
      {"dihydroxyacetone phosphate", ambiguous},
      {"resorcinol acetate", ambiguous},
      {"ethylene glycol salicylate", ambiguous},
      // by hand: the copies of multiplied parents are not shared out by mono.
      {"4,4'-methylenediphenol monoacetate", ambiguous},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
