// Groups of an amine or ammonium nitrogen written as a run before its word,
// as CAS and older names write them: a bracketed alkyl group before an alkyl
// and "amino" is the nitrogen's second group, the groups before an onium word
// that fill its atom are all its own, also across a blank, and "aminium"
// takes them as "ammonium" does. Expected structures are OPSIN's unless a
// comment says otherwise; names whose meaning is not clear must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kHydroxychloroquine = "CCN(CCO)CCCC(C)Nc1ccnc2cc(Cl)ccc12";

// "[X]ethylamino": a bracketed group bonded through a chain carbon is the
// nitrogen's, whatever rings it carries further on (hydroxychloroquine); on
// the ethyl it would make a branched chain named by its own stem.
TEST(NitrogenGroupRunReadings, BracketedAlkylBeforeAlkylAmino) {
  const NameCase cases[] = {
      {"2-[[4-[(7-chloro-4-quinolinyl)amino]pentyl]ethylamino]ethanol", kHydroxychloroquine},
      {"2-((4-((7-chloro-4-quinolyl)amino)pentyl)ethylamino)ethanol", kHydroxychloroquine},
      {"2-[[4-[(7-CHLORO-4-QUINOLINYL)AMINO]PENTYL]ETHYLAMINO]ETHANOL", kHydroxychloroquine},
      {"2-[[4-[(7-chloro-4-quinolinyl)amino]pentyl]ethylamino]ethyl acetate",
       "CCN(CCOC(C)=O)CCCC(C)Nc1ccnc2cc(Cl)ccc12"},
      {"2-[[4-[(7-chloro-4-quinolinyl)amino]pentyl]ethylamino]ethanol sulfate (1:1)",
       "CCN(CCO)CCCC(C)Nc1ccnc2cc(Cl)ccc12.OS(=O)(=O)O"},
      {"2-[[4-(phenylamino)pentyl]ethylamino]ethanol", "CCN(CCO)CCCC(C)Nc1ccccc1"},
      {"2-[(phenylethyl)methylamino]ethanol", "CN(CCO)CCc1ccccc1"},
      {"2-[(1-phenylethyl)methylamino]ethanol", "CC(N(C)CCO)c1ccccc1"},
      {"2-[[(4-chlorophenyl)methyl]ethylamino]ethanol", "CCN(CCO)Cc1ccc(Cl)cc1"},
      // As before: open-chain groups, and an aryl group before "methyl",
      // the arylmethyl group.
      {"2-[(2-hydroxyethyl)methylamino]ethanol", "CN(CCO)CCO"},
      {"2-[(2-hydroxyethyl)ethylamino]ethanol", "CCN(CCO)CCO"},
      {"2-[(2-chloroethyl)ethylamino]ethanol", "CCN(CCO)CCCl"},
      {"2-[(4-chlorophenyl)methylamino]ethanol", "OCCNCc1ccc(Cl)cc1"},
      {"(4-chlorophenyl)methylamine", "NCc1ccc(Cl)cc1"},
      {"(2-hydroxyethyl)ethylamine", "CCNCCO"},
      // by hand: "phenylethylamino" is the amino group of phenylethylamine,
      // the aryl at the far end of the chain.
      {"2-(phenylethylamino)ethanol", "OCCNCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethanol, 2-[[4-[(7-chloro-4-quinolinyl)amino]pentyl]ethylamino]-", kHydroxychloroquine},
      {"Ethanol, 2-[(2-hydroxyethyl)methylamino]-", "CN(CCO)CCO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A ring group in brackets before an ethyl or longer alkyl and "amino" is the
// nitrogen's in a CAS name and the chain end's in others: by hand, neither is
// sure, and the branched chain of the ring group on C1 is meant by no one.
TEST(NitrogenGroupRunReadings, BracketedRingGroupBeforeAlkylAminoFails) {
  const char* message = "A ring group in brackets before an alkyl group and \"amino\"";
  const FailCase failures[] = {
      {"2-[(4-chlorophenyl)ethylamino]ethanol", message},
      {"2-[(4-chlorophenyl)propylamino]ethanol", message},
      {"2-[(cyclohexyl)ethylamino]ethanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The groups run together before an onium word that fill its atom with the
// last one are all its own: edrophonium, bretylium.
TEST(NitrogenGroupRunReadings, GroupsFillingOniumAtom) {
  const NameCase cases[] = {
      {"(3-hydroxyphenyl)dimethylethylammonium chloride", "CC[N+](C)(C)c1cccc(O)c1.[Cl-]"},
      {"(3-Hydroxyphenyl)Dimethylethylammonium Chloride", "CC[N+](C)(C)c1cccc(O)c1.[Cl-]"},
      {"(4-chlorophenyl)dimethylethylammonium iodide", "CC[N+](C)(C)c1ccc(Cl)cc1.[I-]"},
      {"(cyclohexyl)dimethylethylammonium chloride", "CC[N+](C)(C)C1CCCCC1.[Cl-]"},
      {"(2-bromobenzyl)ethyldimethylaminium", "CC[N+](C)(C)Cc1ccccc1Br"},
      {"(2-bromobenzyl)ethyldimethylaminium tosylate",
       "CC[N+](C)(C)Cc1ccccc1Br.Cc1ccc(cc1)S(=O)(=O)[O-]"},
      {"benzylethyldimethylaminium chloride", "CC[N+](C)(C)Cc1ccccc1.[Cl-]"},
      // by hand: as "triphenylmethylphosphonium" reads, the methylated
      // phosphine; OPSIN puts the three rings on the methyl.
      {"tricyclohexylmethylphosphonium", "C[P+](C1CCCCC1)(C1CCCCC1)C1CCCCC1"},
      // As before.
      {"ethyl(3-hydroxyphenyl)dimethylammonium chloride", "CC[N+](C)(C)c1cccc(O)c1.[Cl-]"},
      {"(2-bromobenzyl)ethyldimethylammonium", "CC[N+](C)(C)Cc1ccccc1Br"},
      {"ethyldimethylaminium", "CC[NH+](C)C"},
      {"(2-hydroxyethyl)trimethylaminium chloride", "C[N+](C)(C)CCO.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A blank between the groups run together and the onium word parts nothing:
// "benzyltrimethyl ammonium chloride" is benzyltrimethylammonium chloride.
TEST(NitrogenGroupRunReadings, BlankBeforeOniumWord) {
  const NameCase cases[] = {
      {"benzyltrimethyl ammonium chloride", "C[N+](C)(C)Cc1ccccc1.[Cl-]"},
      {"BENZYLTRIMETHYL AMMONIUM CHLORIDE", "C[N+](C)(C)Cc1ccccc1.[Cl-]"},
      {"benzyltriethyl ammonium chloride", "CC[N+](CC)(CC)Cc1ccccc1.[Cl-]"},
      {"trimethylphenyl ammonium chloride", "C[N+](C)(C)c1ccccc1.[Cl-]"},
      {"benzyltriphenyl phosphonium chloride", "C(c1ccccc1)[P+](c1ccccc1)(c1ccccc1)c1ccccc1.[Cl-]"},
      // As before.
      {"tetrabutyl ammonium bromide", "CCCC[N+](CCCC)(CCCC)CCCC.[Br-]"},
      {"benzyltrimethylammonium chloride", "C[N+](C)(C)Cc1ccccc1.[Cl-]"},
      {"methyl ammonium sulfate", "C[NH3+].C[NH3+].[O-]S(=O)(=O)[O-]"},
      {"trimethyl ammonium chloride", "C[NH+](C)C.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
