// Salts named by a cation with groups and a chain anion, ammonium salts of
// acids, urea salts, a lone iodide after a base, and the hydrohalides of a
// carbinolamine base.
// Expected structures are OPSIN's unless a comment says otherwise; names
// whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A chain anion word after a cation that carries groups or is a ring: the
// anion is a compound of its own, as after "ammonium" or a metal.
TEST(OniumBaseSaltReadings, ChainAnionAfterSubstitutedCation) {
  const NameCase cases[] = {
      {"tetramethylammonium butanoate", "CCCC(=O)[O-].C[N+](C)(C)C"},
      {"tetramethylammonium but-2-enoate", "CC=CC(=O)[O-].C[N+](C)(C)C"},
      {"tetramethylammonium ethanoate", "CC(=O)[O-].C[N+](C)(C)C"},
      {"tetraethylammonium hexanoate", "CCCCCC(=O)[O-].CC[N+](CC)(CC)CC"},
      {"tetrabutylammonium octanoate", "CCCCCCCC(=O)[O-].CCCC[N+](CCCC)(CCCC)CCCC"},
      {"triethylammonium propanoate", "CCC(=O)[O-].CC[NH+](CC)CC"},
      {"pyridinium butanoate", "CCCC(=O)[O-].c1cc[nH+]cc1"},
      {"1-butylpyridinium hexanoate", "CCCCCC(=O)[O-].CCCC[n+]1ccccc1"},
      {"anilinium butanoate", "CCCC(=O)[O-].[NH3+]c1ccccc1"},
      {"choline butanoate", "CCCC(=O)[O-].C[N+](C)(C)CCO"},
      {"trimethylsulfonium butanoate", "CCCC(=O)[O-].C[S+](C)C"},
      {"pyridinium butan-1-olate", "CCCC[O-].c1cc[nH+]cc1"},
      // Bare cations and metals read so already.
      {"ammonium butanoate", "CCCC(=O)[O-].[NH4+]"},
      {"sodium but-2-enoate", "CC=CC(=O)[O-].[Na+]"},
      {"tetramethylammonium 2-methylbutanoate", "CCC(C)C(=O)[O-].C[N+](C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "acid ... ammonium salt", counted or not, and the CAS inverted form: the
// ammonium ions take the acid's protons as a metal's do; a compound with no
// acid group or too few keeps failing.
TEST(OniumBaseSaltReadings, AmmoniumSaltOfAnAcid) {
  const NameCase cases[] = {
      {"acetic acid ammonium salt", "CC(=O)[O-].[NH4+]"},
      {"Acetic acid, ammonium salt (1:1)", "CC(=O)[O-].[NH4+]"},
      {"Benzoic acid, ammonium salt (1:1)", "[O-]C(=O)c1ccccc1.[NH4+]"},
      {"succinic acid diammonium salt", "[O-]C(=O)CCC(=O)[O-].[NH4+].[NH4+]"},
      {"Butanedioic acid, diammonium salt", "[O-]C(=O)CCC(=O)[O-].[NH4+].[NH4+]"},
      {"Sulfuric acid, diammonium salt", "[O-]S(=O)(=O)[O-].[NH4+].[NH4+]"},
      {"glycine ammonium salt", "NCC(=O)[O-].[NH4+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"ethanol ammonium salt", "has no acid group to take"},
      {"acetic acid diammonium salt", "has no anion to balance it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Urea and its open-chain N-alkyl and N-aryl derivatives take a strong
// acid on the carbonyl oxygen (uronium nitrate): the urea is the base of
// the salt, written as the other base and acid salts are (the nitric acid
// by hand, in the five-bond nitrogen form our reader keeps).
TEST(OniumBaseSaltReadings, UreaSaltsRead) {
  const NameCase cases[] = {
      {"urea nitrate", "NC(N)=O.ON(=O)=O"},
      {"Urea, nitrate (1:1)", "NC(N)=O.ON(=O)=O"},
      {"thiourea nitrate", "NC(N)=S.ON(=O)=O"},
      {"N,N'-dimethylurea nitrate", "CNC(=O)NC.ON(=O)=O"},
      {"phenylurea nitrate", "NC(=O)Nc1ccccc1.ON(=O)=O"},
      {"urea hydrogen sulfate", "NC(N)=O.OS(=O)(=O)O"},
      {"urea hydrochloride", "NC(N)=O.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An anion of several charges beside one urea says no count, as beside
// any base; an acylurea or an amide is no base.
TEST(OniumBaseSaltReadings, UreaSaltsWithoutABalanceFail) {
  const FailCase failures[] = {
      {"urea oxalate", "does not say how many molecules of the base"},
      {"urea sulfate", "does not say how many molecules of the base"},
      {"acetylurea nitrate", "is no base"},
      {"benzamide nitrate", "is no base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A lone iodide after a neutral base names no cation: the hydroiodide and
// the methiodide are both written so. The hydroiodide, the methiodide and
// the USP chloride of a base keep their readings.
TEST(OniumBaseSaltReadings, IodideAfterABaseFails) {
  const FailCase failures[] = {
      {"triethylamine iodide", "An iodide after a neutral base names no cation"},
      {"pyridine iodide", "An iodide after a neutral base names no cation"},
      {"nicotine iodide", "An iodide after a neutral base names no cation"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"triethylamine hydroiodide", "CCN(CC)CC.I"},
      {"pyridine methiodide", "C[n+]1ccccc1.[I-]"},
      {"triethylamine methiodide", "CC[N+](C)(CC)CC.[I-]"},
      {"tetrabutylammonium iodide", "CCCC[N+](CCCC)(CCCC)CCCC.[I-]"},
      // By hand: oxybutynin beside hydrogen chloride.
      {"oxybutynin chloride", "CCN(CC)CC#CCOC(=O)C(O)(C1CCCCC1)c1ccccc1.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A carbinolamine base (a pseudobase) and a hydrogen halide give the
// iminium halide with loss of water, which the name of the base beside the
// acid does not give; the reduced base, a plain amine, keeps its reading.
TEST(OniumBaseSaltReadings, PseudobaseHydrohalidesFail) {
  const FailCase failures[] = {
      {"cotarnine hydrochloride", "is a carbinolamine"},
      {"cotarnine hydrobromide", "is a carbinolamine"},
      {"cotarnine chloride", "is a carbinolamine"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // By hand: hydrocotarnine beside hydrogen chloride.
      {"hydrocotarnine hydrochloride", "COc1c2OCOc2cc2CCN(C)Cc12.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
