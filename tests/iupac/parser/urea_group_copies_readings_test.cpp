// Two copies of one unlocated group before urea and its chalcogen
// analogues go one on each nitrogen ("dimethylurea" is N,N'-dimethylurea,
// "diphenylurea" carbanilide); located names, more groups and unlike
// groups keep their nitrogens. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UreaGroupCopiesReadings, TwoCopiesTakeOneNitrogenEach) {
  const NameCase cases[] = {
      {"dimethylurea", "C(=O)(NC)NC"},
      {"diethylurea", "C(C)NC(NCC)=O"},
      {"diphenylurea", "C1(=CC=CC=C1)NC(NC1=CC=CC=C1)=O"},
      {"dicyclohexylurea", "C(=O)(NC1CCCCC1)NC1CCCCC1"},
      {"diallylurea", "C(C=C)NC(NCC=C)=O"},
      {"dibenzoylurea", "C(C1=CC=CC=C1)(=O)NC(NC(C1=CC=CC=C1)=O)=O"},
      {"dimethylthiourea", "CNC(NC)=S"},
      {"diphenylthiourea", "C1(=CC=CC=C1)NC(NC1=CC=CC=C1)=S"},
      {"dimethylselenourea", "CNC(NC)=[Se]"},
      {"bis(4-chlorophenyl)urea", "ClC1=CC=C(C=C1)NC(NC1=CC=C(C=C1)Cl)=O"},
      {"bis(trimethylsilyl)urea", "C[Si](C)(C)NC(N[Si](C)(C)C)=O"},
      {"dimethylurea hydrochloride", "Cl.C(=O)(NC)NC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Urea, dimethyl-", "CNC(=O)NC"},
      {"Thiourea, diphenyl-", "C1(=CC=CC=C1)NC(NC1=CC=CC=C1)=S"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Locants, a third group and a nitroso keep the places they give.
TEST(UreaGroupCopiesReadings, NamedPlacesAndMoreGroupsKeepTheirReading) {
  const NameCase cases[] = {
      {"1,1-dimethylurea", "CN(C(=O)N)C"},
      {"N,N-diphenylurea", "C1(=CC=CC=C1)N(C(=O)N)C1=CC=CC=C1"},
      {"N,N'-dimethylthiourea", "CNC(NC)=S"},
      {"trimethylurea", "CNC(N(C)C)=O"},
      {"tetramethylurea", "CN(C(N(C)C)=O)C"},
      {"dichlorourea", "ClNC(NCl)=O"},
      {"dimethylolurea", "C(O)NC(NCO)=O"},
      // By hand: the nitroso goes with its alkyl, the copies apart.
      {"bis(2-chloroethyl)nitrosourea", "ClCCN(N=O)C(=O)NCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two unlike carbon groups without locants may share a nitrogen or take one
// each: both compounds are sold, and the name says neither. Run together
// before the word, a benzyl or allyl is no substituent of the alkyl either
// (OPSIN reads 1-benzyl-1-methyl and 3-butenyl).
TEST(UreaGroupCopiesReadings, TwoUnlikeGroupsNameNoNitrogen) {
  constexpr const char* kUnlike = "Two unlike unlocated groups on urea";
  const FailCase failures[] = {
      {"ethylmethylurea", kUnlike},     {"methylethylurea", kUnlike},
      {"ethylmethylthiourea", kUnlike}, {"benzylmethylurea", kUnlike},
      {"allylmethylurea", kUnlike},     {"benzylmethylthiourea", kUnlike},
      {"ethyl methyl urea", kUnlike},   {"ethylmethylurea nitrate", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Urea, ethylmethyl-", "Thiourea, benzylmethyl-"})
    XqTest::ExpectFailureWithText(cas, kUnlike);
  // Readings that stay: one group, located groups, a nitroso with its alkyl.
  const NameCase cases[] = {
      {"benzylurea", "NC(=O)NCc1ccccc1"},       {"1-benzyl-3-methylurea", "CNC(=O)NCc1ccccc1"},
      {"N-ethyl-N-methylurea", "CCN(C)C(N)=O"}, {"nitrosomethylurea", "CN(N=O)C(N)=O"},
      {"allylthiourea", "C=CCNC(N)=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Before urea a blank parts nothing: two unlike groups may share a
// nitrogen or take one each, as without the blank.
TEST(UreaGroupCopiesReadings, UnlikeGroupsBeforeSpacedUreaFail) {
  const char* message = "Two unlike unlocated groups on urea";
  const FailCase failures[] = {
      {"benzylmethyl urea", message}, {"benzylmethyl thiourea", message},
      {"ethylmethyl urea", message},  {"ethylmethyl thiourea", message},
      {"methylphenyl urea", message}, {"benzylmethylurea", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"dimethyl urea", "CNC(=O)NC"},
      {"dimethyl thiourea", "CNC(=S)NC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A benzyl run together with methyl before guanidine, hydrazine or a
// carbamate names two groups of the parent, never phenethyl; the parent's
// rules place them, and on guanidine and hydrazine, as for
// "ethylmethylguanidine" and "ethylmethylhydrazine", two unlike groups may
// share a nitrogen or not and fail, as on urea.
TEST(UreaGroupCopiesReadings, ArylmethylRunBeforeNitrogenParent) {
  const NameCase cases[] = {
      {"ethyl benzylmethylcarbamate", "CCOC(=O)N(C)Cc1ccccc1"},
      {"tert-butyl benzylmethylcarbamate", "CC(C)(C)OC(=O)N(C)Cc1ccccc1"},
      {"benzylmethylcarbamic acid", "CN(Cc1ccccc1)C(=O)O"},
      {"ethyl ethylmethylcarbamate", "CCOC(=O)N(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const guanidine = "Two unlike unlocated groups on guanidine";
  const char* const hydrazine = "Two unlocated groups on hydrazine";
  const FailCase failures[] = {
      {"benzylmethylguanidine", guanidine}, {"benzylmethyl guanidine", guanidine},
      {"ethylmethylguanidine", guanidine},  {"benzylmethylhydrazine", hydrazine},
      {"ethylmethylhydrazine", hydrazine},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Two unlike groups run together before the nitroso and urea: which one
// shares the nitroso's nitrogen, or whether they share one, is not named.
// Lomustine's words written apart, copies of one group and a located name
// keep their readings.
TEST(UreaGroupCopiesReadings, UnlikeGroupsBeforeNitrosoureaFail) {
  const char* message = "Two unlike unlocated groups on urea";
  const FailCase failures[] = {
      {"ethylmethylnitrosourea", message},
      {"methylethylnitrosourea", message},
      {"benzylmethylnitrosourea", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"Cyclohexyl chloroethyl nitrosourea", "ClCCN(N=O)C(=O)NC1CCCCC1"},
      {"1-(2-chloroethyl)-3-cyclohexyl-1-nitrosourea", "ClCCN(N=O)C(=O)NC1CCCCC1"},
      {"bis(2-chloroethyl)nitrosourea", "ClCCNC(=O)N(CCCl)N=O"},
      {"methylnitrosourea", "CN(N=O)C(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
