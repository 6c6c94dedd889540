// Names without locants whose copies of one group fit several isomers, each
// in use under its own locant name: halogens on an acid chain of three carbons
// or more, two alkoxy groups beside another open chain carbon, halogen, nitro
// or alkoxy copies on aniline (their place is the ring, not the nitrogen) and
// copies on the ring of cinnamic acid. They fail with a message; located
// names and the unlocated names of one sense keep their readings. Expected
// structures are OPSIN's unless a comment says otherwise.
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

const char* const kRing =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

// Dichloropropanoic acid is sold as the 2,2- (dalapon) and the 2,3-isomer.
TEST(AmbiguousChainCopiesReadings, HalogensOnAcylChainFail) {
  const char* acyl =
      "Unlocated halogens on an acyl chain: their positions on the parent are not defined";
  const FailCase failures[] = {
      {"dichloropropanoic acid", acyl},
      {"dichloropropionic acid", acyl},
      {"dichlorobutanoic acid", acyl},
      {"methyl dichloropropanoate", acyl},
      {"sodium dichloropropanoate", acyl},
      {"dichloropropanamide", acyl},
      {"dichloropropionitrile", acyl},
      {"dichloropropanal", acyl},
      {"dichloropropanoyl chloride", acyl},
      // A double bond in the chain: 2,3 or 3,3 on acrylic acid, 2,3, 2,4,
      // 3,4 or 4,4 on crotonic acid (before, the 2,3- and 4,4-isomers).
      {"dichloroacrylic acid", acyl},
      {"methyl dibromoacrylate", acyl},
      {"difluoroacrylonitrile", acyl},
      {"dichlorocrotonic acid", acyl},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Propanoic acid, dichloro-").c_str(), acyl);
  const NameCase cases[] = {
      {"2,2-dichloropropanoic acid", "ClC(C(=O)O)(C)Cl"},
      {"2,3-dichloropropanoic acid", "ClC(C(=O)O)CCl"},
      {"2,3-dichloropropanamide", "ClC(C(=O)N)CCl"},
      // One open carbon: one molecule.
      {"dichloroacetic acid", "ClC(C(=O)O)Cl"},
      {"trichloroacetic acid", "ClC(C(=O)O)(Cl)Cl"},
      {"dichloroacetaldehyde", "ClC(C=O)Cl"},
      // By hand: the trifluoromethyl end, as the name is used.
      {"trifluoropropanoic acid", "FC(F)(F)CC(=O)O"},
      {"trichloroethanol", "ClC(Cl)(Cl)CO"},
      // Copies that fill every place of a chain with a double bond.
      {"trichloroacrylic acid", "ClC(Cl)=C(Cl)C(=O)O"},
      {"dibromomaleic anhydride", "BrC1=C(Br)C(=O)OC1=O"},
      {"dichloromethane", "ClCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Propanoic acid, 2,2-dichloro-, methyl ester", "COC(C(C)(Cl)Cl)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Diethoxyacetone is sold as the 1,1- (the acetal of methylglyoxal) and the
// 1,3-isomer; dimethoxypropanoic acid may be 2,2 or 3,3.
TEST(AmbiguousChainCopiesReadings, LinkedGroupsBesideOpenCarbonFail) {
  const char* linked = "Unlocated group on O, N or S: its position on the parent is not defined";
  const FailCase failures[] = {
      {"diethoxyacetone", linked},
      {"dimethoxyacetone", linked},
      {"dimethoxypropanoic acid", linked},
      {"ethyl dimethoxypropanoate", linked},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,1-diethoxyacetone", "C(C)OC(C(=O)C)OCC"},
      {"1,3-diethoxyacetone", "C(C)OCC(=O)COCC"},
      {"3,3-dimethoxypropanoic acid", "COC(CC(=O)O)OC"},
      // One open carbon, or no carbon besides: one molecule.
      {"dimethoxyacetaldehyde", "COC(C=O)OC"},
      {"diethoxyacetic acid", "C(C)OC(C(=O)O)OCC"},
      {"dimethoxymethane", "COCOC"},
      {"diethyl ether", "C(C)OCC"},
      {"dimethylformamide", "CN(C=O)C"},
      {"dimethylacetamide", "CC(=O)N(C)C"},
      // By hand: glyme, 1,2-dimethoxyethane, as the name is used.
      {"dimethoxyethane", "COCCOC"},
      // By hand: 1,3-dihydroxyacetone, as the name is used.
      {"dihydroxyacetone", "OCC(=O)CO"},
      // The ring's carbons are no second chain place: the acetal of
      // acetophenone stays (2,2-diethoxyacetophenone).
      {"diethoxyacetophenone", "C(C)OC(C(=O)C1=CC=CC=C1)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Dichloroaniline and dinitroaniline are sold as ring isomers (2,4-, 3,4-,
// 2,6- ...), none N,N; alkyl and acyl copies keep the nitrogen.
TEST(AmbiguousChainCopiesReadings, HeteroCopiesOnAnilineFail) {
  const FailCase failures[] = {
      {"dichloroaniline", kRing},
      {"dibromoaniline", kRing},
      {"dinitroaniline", kRing},
      {"dimethoxyaniline", kRing},
      {"dichloroaniline hydrochloride", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Benzenamine, dichloro-").c_str(), kRing);
  const NameCase cases[] = {
      {"2,4-dichloroaniline", "ClC1=C(N)C=CC(=C1)Cl"},
      {"3,4-dichloroaniline", "ClC=1C=C(N)C=CC1Cl"},
      // OPSIN's, with the nitro groups written uncharged as this parser
      // builds them.
      {"2,4-dinitroaniline", "O=N(=O)C1=C(N)C=CC(=C1)N(=O)=O"},
      {"2,4-dichloroaniline hydrochloride", "Cl.ClC1=C(N)C=CC(=C1)Cl"},
      {"N,N-dichloroaniline", "ClN(C1=CC=CC=C1)Cl"},
      {"dimethylaniline", "CN(C1=CC=CC=C1)C"},
      {"diethylaniline", "C(C)N(C1=CC=CC=C1)CC"},
      {"diacetylaniline", "C(C)(=O)N(C1=CC=CC=C1)C(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzenamine, 3,4-dichloro-", "ClC=1C=C(N)C=CC1Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One group that is not a carbon group before aniline, or two different ones: N-chloroaniline or
// N-nitroaniline is not what "chloroaniline" or "nitroaniline" means (the
// ring isomers are), and the name gives no ring place. Carbon groups stay
// the nitrogen's; a located N or ring place reads.
TEST(AmbiguousChainCopiesReadings, OneHeteroGroupOnAnilineFails) {
  const char* const text = "Unlocated prefixes before aniline that are not carbon groups";
  const FailCase failures[] = {
      {"chloroaniline", text},
      {"nitroaniline", text},
      {"methoxyaniline", text},
      {"hydroxyaniline", text},
      {"aminoaniline", text},
      {"methylthioaniline", text},
      {"CHLOROANILINE", text},
      {"chloroaniline hydrochloride", text},
      {"N-methylnitroaniline", text},
      // Two different such groups: N-chloro-N-nitroaniline is not meant
      // either (4-chloro-2-nitroaniline and its kin are).
      {"chloronitroaniline", text},
      {"bromonitroaniline", text},
      {"aminonitroaniline", text},
      {"chloro-nitroaniline", text},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // OPSIN's, with the nitro groups written uncharged as this parser builds
  // them.
  const NameCase cases[] = {
      {"N-chloroaniline", "ClNC1=CC=CC=C1"},
      {"4-chloroaniline", "ClC1=CC=C(N)C=C1"},
      {"p-nitroaniline", "O=N(=O)C1=CC=C(N)C=C1"},
      {"methylaniline", "CNC1=CC=CC=C1"},
      {"acetylaniline", "C(C)(=O)NC1=CC=CC=C1"},
      {"N-methyl-4-nitroaniline", "CNC1=CC=C(C=C1)N(=O)=O"},
      {"4-chloro-2-nitroaniline", "NC1=C(C=C(Cl)C=C1)N(=O)=O"},
      {"N-chloro-N-nitroaniline", "ClN(N(=O)=O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CH=CH-COOH of cinnamic acid bears on the ring like a COOH: the copies'
// ring places stay open, as on cinnamaldehyde.
TEST(AmbiguousChainCopiesReadings, CopiesOnCinnamicAcidRingFail) {
  const FailCase failures[] = {
      {"dichlorocinnamic acid", kRing},
      {"dimethoxycinnamic acid", kRing},
      {"methyl dimethoxycinnamate", kRing},
      {"ethyl dichlorocinnamate", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Cinnamic acid, dichloro-").c_str(), kRing);
  const NameCase cases[] = {
      {"3,4-dichlorocinnamic acid", "ClC=1C=C(C=CC(=O)O)C=CC1Cl"},
      {"3,4-dimethoxycinnamic acid", "COC=1C=C(C=CC(=O)O)C=CC1OC"},
      {"4-chlorocinnamic acid", "ClC1=CC=C(C=CC(=O)O)C=C1"},
      {"methyl 3,4-dimethoxycinnamate", "COC=1C=C(C=CC(=O)OC)C=CC1OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
